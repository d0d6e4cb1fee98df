/*
 * Turns a decoding outcome into one line of English. DescribeStatus takes the wording from
 * FaultText and, when the status carries an entry number, puts the place in front, with
 * IsAnimationFault deciding whether that number is an animation id or a table entry.
 */
#include "data/DecodeStatus.h"

namespace {

const char* FaultText(DataFault fault) {
  // There is no default case, so a compiler can warn when a new DataFault has no text.
  switch (fault) {
    case DataFault::None:
      return "no fault";
    case DataFault::ShortFile:
      return "file shorter than its header and tables";
    case DataFault::BadMagic:
      return "magic is not PMBM";
    case DataFault::BadKind:
      return "kind is not the expected skin kind";
    case DataFault::CountTooSmall:
      return "table has too few entries";
    case DataFault::ImageCountOutOfRange:
      return "imageCount is not 1 to 4";
    case DataFault::SequenceTooShort:
      return "sequenceLength is below 1";
    case DataFault::SequenceFrameOutOfRange:
      return "sequence names a frame of imageCount or more";
    case DataFault::FramesOutsideForm:
      return "firstImage + imageCount exceeds the images of a form";
    case DataFault::ImageOffsetPastEnd:
      return "image offset past the end of the file";
    case DataFault::ImageDataPastEnd:
      return "image dataSize runs past the end of the file";
    case DataFault::WidthOutOfRange:
      // The 4096 here and in the height text repeats kMaxImageSide by hand; change them together.
      return "width is 0, negative or above 4096";
    case DataFault::HeightOutOfRange:
      return "height is 0, negative or above 4096";
    case DataFault::DataSizeTooSmall:
      return "dataSize smaller than the image's rows";
    case DataFault::UnsupportedBitCount:
      return "bits per pixel is neither 8 nor 24";
    case DataFault::UnsupportedCompression:
      return "compressed pixel data";
    case DataFault::ShortPixelData:
      return "pixel rows run past the end of the file";
    case DataFault::PictureTooLarge:
      return "picture larger than any window it can be drawn in";
    case DataFault::PicturesOverBudget:
      return "the pictures together are over the memory budget";
  }
  // Reached only by a value that is none of the enumerators, since each of those returns above.
  return "unknown fault";
}

// A new fault whose entry holds an animation id must be added here, or its number is described as
// a table entry.
bool IsAnimationFault(DataFault fault) {
  return fault == DataFault::ImageCountOutOfRange || fault == DataFault::SequenceTooShort ||
         fault == DataFault::SequenceFrameOutOfRange || fault == DataFault::FramesOutsideForm;
}

}  // namespace

std::string DescribeStatus(const DecodeStatus& status) {
  std::string text = FaultText(status.fault);
  // An entry of -1 gives the bare text, while SequenceTooShort with entry 3 gives "animation 3:
  // sequenceLength is below 1".
  if (status.entry < 0) return text;
  const char* where = IsAnimationFault(status.fault) ? "animation " : "table entry ";
  return where + std::to_string(status.entry) + ": " + text;
}
