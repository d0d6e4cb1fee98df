#pragma once
// The outcome of decoding a data file: which fault, if any, and where. A fault in
// an archive means the file is damaged; a fault in a BMP file means it is unusable.
#include <string>

enum class DataFault {
  None,
  ShortFile,                // shorter than its header or tables
  BadMagic,                 // not "PMBM"
  BadKind,                  // not the skin kind the reader expects
  CountTooSmall,            // fewer table entries than the archive needs
  ImageCountOutOfRange,     // an animation's imageCount is not 1 to 4
  SequenceTooShort,         // an animation's sequenceLength is below 1
  SequenceFrameOutOfRange,  // a sequence byte names a frame the animation lacks
  FramesOutsideForm,        // firstImage + imageCount does not fit a form's images
  ImageOffsetPastEnd,       // a table offset leaves no room for the image header
  ImageDataPastEnd,         // an image's dataSize runs past the end of the file
  WidthOutOfRange,          // 0, negative or above kMaxImageSide
  HeightOutOfRange,         // 0, negative or above kMaxImageSide
  DataSizeTooSmall,         // dataSize smaller than the image's rows
  UnsupportedBitCount,      // a BMP that is neither 8-bit nor 24-bit
  UnsupportedCompression,   // a compressed BMP
  ShortPixelData,           // a BMP whose pixel rows run past the end of the file
  PictureTooLarge,          // wider or taller than any window the program draws in
  PicturesOverBudget,       // the skin's pictures together would take too much memory
};

// The largest width or height of a picture the decoders accept.
constexpr int kMaxImageSide = 4096;

struct DecodeStatus {
  DataFault fault = DataFault::None;
  // The table entry (image faults) or animation id (animation faults) at fault; -1
  // when the fault belongs to the file as a whole.
  int entry = -1;

  bool Ok() const { return fault == DataFault::None; }
};

// A short English text naming the fault, e.g. "table entry 12: width is 0,
// negative or above 4096", for tools and writer messages.
std::string DescribeStatus(const DecodeStatus& status);

// What the archive readers show (through the Shift-JIS helper) for any archive
// fault, with the file name.
inline constexpr char kDamagedFileText[] = "ファイル %s が\n壊れています。";
