/*
 * Converts between PNG files and pictures in memory by two routes. Surfaces go through libpng's
 * simplified png_image calls: ReadPngAs and WritePngAs do the work, while the public functions
 * choose RGB or RGBA and, for reading, how the source is opened. Palette pictures go through the
 * png_struct calls, which hand over indices unchanged. Errors there arrive by longjmp, so the
 * public function owns the file, buffers and libpng structs, and a helper without destructors
 * makes the calls. Readers fill a local picture and move it to the caller's only on success.
 */
#include "platform/graphics/PngFile.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace platform {
namespace {

// At this limit an RGBA picture takes 16384 * 16384 * 4 = 2^30 bytes, which still fits 32-bit size
// arithmetic.
constexpr int kMaxPngSide = 16384;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool SideInRange(png_uint_32 side) { return side >= 1 && side <= kMaxPngSide; }

// The pixel of one RGB or RGBA sample; alpha goes to the top byte.
std::uint32_t PixelOf(const std::uint8_t* sample, bool hasAlpha) {
  // An RGB read leaves the top byte 0, not 255.
  const std::uint32_t alpha = hasAlpha ? sample[3] : 0;
  return (alpha << 24) | ColourToPixel(MakeColour(sample[0], sample[1], sample[2]));
}

// format is PNG_FORMAT_RGB or PNG_FORMAT_RGBA; begin starts reading the
// image from its source.
template <typename Begin>
int ReadPngAs(Begin begin, png_uint_32 format, Surface* surface) {
  if (surface == nullptr) return 0;
  png_image image;
  // libpng expects a zeroed struct with its version set before the first call; begin must come
  // after both.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!begin(&image)) return 0;
  // Only the header has been read here, so an oversized picture is turned away before its buffer
  // is allocated.
  if (!SideInRange(image.width) || !SideInRange(image.height)) {
    png_image_free(&image);
    return 0;
  }
  image.format = format;
  std::vector<std::uint8_t> samples(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means tightly packed rows, which lets the loop below walk samples with one
  // pointer. With no background given, libpng composites onto the buffer when alpha is removed;
  // the vector starts zeroed, so translucent pixels blend with black.
  if (!png_image_finish_read(&image, nullptr, samples.data(), 0, nullptr)) {
    png_image_free(&image);
    return 0;
  }
  const bool hasAlpha = (format & PNG_FORMAT_FLAG_ALPHA) != 0;
  const std::size_t step = PNG_IMAGE_PIXEL_CHANNELS(format);
  Surface picture(static_cast<int>(image.width), static_cast<int>(image.height));
  const std::uint8_t* sample = samples.data();
  for (int y = 0; y < picture.Height(); ++y) {
    std::uint32_t* row = picture.Data() + static_cast<std::size_t>(y) * picture.Stride();
    for (int x = 0; x < picture.Width(); ++x, sample += step) row[x] = PixelOf(sample, hasAlpha);
  }
  *surface = std::move(picture);
  png_image_free(&image);
  return 1;
}

// format is PNG_FORMAT_RGB or PNG_FORMAT_RGBA; alpha comes from the top byte.
int WritePngAs(const std::string& path, png_uint_32 format, const Surface& surface) {
  // An empty surface has no pixels to point at, and PNG allows no zero side.
  if (surface.Width() == 0 || surface.Height() == 0) return 0;
  const bool hasAlpha = (format & PNG_FORMAT_FLAG_ALPHA) != 0;
  std::vector<std::uint8_t> samples;
  samples.reserve(static_cast<std::size_t>(surface.Width()) * surface.Height() *
                  PNG_IMAGE_PIXEL_CHANNELS(format));
  for (int y = 0; y < surface.Height(); ++y) {
    const std::uint32_t* row = surface.Data() + static_cast<std::size_t>(y) * surface.Stride();
    for (int x = 0; x < surface.Width(); ++x) {
      const Colour c = PixelToColour(row[x]);
      samples.insert(samples.end(),
                     {static_cast<std::uint8_t>(RedOf(c)), static_cast<std::uint8_t>(GreenOf(c)),
                      static_cast<std::uint8_t>(BlueOf(c))});
      if (hasAlpha) samples.push_back(static_cast<std::uint8_t>(row[x] >> 24));
    }
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(surface.Width());
  image.height = static_cast<png_uint_32>(surface.Height());
  image.format = format;
  // The first 0 says that the samples need no conversion to 8 bits, the second that rows are
  // tightly packed.
  const int ok = png_image_write_to_file(&image, path.c_str(), 0, samples.data(), 0, nullptr);
  png_image_free(&image);
  return ok ? 1 : 0;
}

// Row by row, so that no buffer of this frame is lost when libpng jumps out.
void ReadRows(png_structp png, int passes, int height, std::size_t rowBytes,
              std::vector<std::uint8_t>& out) {
  // Zeroed once and kept through all passes: each pass of an interlaced file adds only some of the
  // pixels, so every pass must go over every row of the same buffer. The buffer belongs to a
  // caller above the setjmp frame and is still destroyed normally after an error.
  out.assign(rowBytes * height, 0);
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < height; ++y) png_read_row(png, out.data() + rowBytes * y, nullptr);
  }
}

// A file may hold fewer than 256 entries; the rest keep the black they were initialised with.
void ReadPalette(png_structp png, png_infop info, IndexedImage& image) {
  png_colorp colours = nullptr;
  int count = 0;
  png_get_PLTE(png, info, &colours, &count);
  for (int i = 0; i < count && i < 256; ++i) {
    image.palette[i] = MakeColour(colours[i].red, colours[i].green, colours[i].blue);
  }
}

// libpng reports errors by longjmp; nothing with a destructor lives in this frame.
bool ReadIndexedWithLibpng(std::FILE* file, png_structp png, png_infop info, IndexedImage& image) {
  // Any libpng error below, including one inside ReadPalette or ReadRows, lands here a second time
  // with a nonzero result. The caller then frees the structs and the file.
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  if (!SideInRange(width) || !SideInRange(height)) return false;
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) return false;
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  // Spreads 1-, 2- and 4-bit indices to one byte each, so that a row takes exactly width bytes, as
  // IndexedImage requires.
  png_set_packing(png);
  ReadPalette(png, info, image);
  // Must come before png_read_update_info, which fixes the row layout that png_get_rowbytes
  // reports. It gives 7 passes for an interlaced file and 1 otherwise.
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  ReadRows(png, passes, image.height, png_get_rowbytes(png, info), image.pixels);
  // Reads on to the end chunk, so a file cut off after its pixels also fails.
  png_read_end(png, nullptr);
  return true;
}

bool WriteIndexedWithLibpng(std::FILE* file, png_structp png, png_infop info,
                            const IndexedImage& image, png_colorp palette, png_bytep alpha,
                            png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette, 256);
  // One entry covers index 0 alone; indices past the end of the chunk are opaque by the PNG
  // standard.
  png_set_tRNS(png, info, alpha, 1, nullptr);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

int WritePng(const std::string& path, const Surface& surface) {
  return WritePngAs(path, PNG_FORMAT_RGB, surface);
}

int WritePngWithAlpha(const std::string& path, const Surface& surface) {
  return WritePngAs(path, PNG_FORMAT_RGBA, surface);
}

int WriteIndexedPng(const std::string& path, const IndexedImage& image) {
  // The row pointers below are computed from width and height, so a shorter pixel vector would be
  // read past its end.
  if (image.width < 1 || image.height < 1 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) {
    return 0;
  }
  File file(std::fopen(path.c_str(), "wbe"));
  if (!file) return 0;
  png_color palette[256];
  for (int i = 0; i < 256; ++i) {
    const Colour c = image.palette[i];
    palette[i] = {static_cast<png_byte>(RedOf(c)), static_cast<png_byte>(GreenOf(c)),
                  static_cast<png_byte>(BlueOf(c))};
  }
  png_byte alpha[1] = {0};
  std::vector<png_bytep> rows(image.height);
  for (int y = 0; y < image.height; ++y) {
    // libpng's row type is not const, but writing only reads through these pointers.
    rows[y] =
        const_cast<png_bytep>(image.pixels.data()) + static_cast<std::size_t>(y) * image.width;
  }
  // With no handlers given, libpng prints its messages to stderr and reports errors by longjmp.
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok =
      info && WriteIndexedWithLibpng(file.get(), png, info, image, palette, alpha, rows.data());
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may reach the disk only at the close, so a failed close counts as a failed
  // write. release keeps FileCloser from closing again, and testing ok last makes the close happen
  // either way.
  ok = std::fclose(file.release()) == 0 && ok;
  return ok ? 1 : 0;
}

namespace {

// The callable refers to path without copying it; that holds because ReadPngAs uses it before the
// caller returns.
auto FromFile(const std::string& path) {
  return [&path](png_image* image) { return png_image_begin_read_from_file(image, path.c_str()); };
}

}  // namespace

int ReadPng(const std::string& path, Surface* surface) {
  return ReadPngAs(FromFile(path), PNG_FORMAT_RGB, surface);
}

int ReadPngWithAlpha(const std::string& path, Surface* surface) {
  return ReadPngAs(FromFile(path), PNG_FORMAT_RGBA, surface);
}

int ReadPngWithAlpha(std::span<const std::uint8_t> file, Surface* surface) {
  auto fromMemory = [file](png_image* image) {
    return png_image_begin_read_from_memory(image, file.data(), file.size());
  };
  return ReadPngAs(fromMemory, PNG_FORMAT_RGBA, surface);
}

int ReadIndexedPng(const std::string& path, IndexedImage* image) {
  if (image == nullptr) return 0;
  File file(std::fopen(path.c_str(), "rbe"));
  if (!file) return 0;
  IndexedImage picture;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  const bool ok = info && ReadIndexedWithLibpng(file.get(), png, info, picture);
  // Runs on failure too, and copes with a png or info that was never created.
  png_destroy_read_struct(&png, &info, nullptr);
  if (!ok) return 0;
  *image = std::move(picture);
  return 1;
}

}  // namespace platform
