/*
 * Reads and writes PNG pictures through libpng. The public functions open the file, create the
 * libpng structures and destroy them again, while ReadWithLibpng and WriteWithLibpng do the
 * transfer. A libpng error jumps back to the setjmp in those inner functions, which then return
 * false, so the cleanup in the outer ones runs on success and failure alike.
 */
#include "PngFile.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>

#include "data/DecodeStatus.h"

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Row by row, so that no buffer of this frame is lost when libpng jumps out.
void ReadRows(png_structp png, int passes, int height, std::size_t rowBytes,
              std::vector<std::uint8_t>& out) {
  // The buffer belongs to the caller's picture and is kept across passes, because an interlaced
  // file supplies only some of the pixels on each pass.
  out.assign(rowBytes * height, 0);
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < height; ++y) png_read_row(png, out.data() + rowBytes * y, nullptr);
  }
}

void ReadPalette(png_structp png, png_infop info, PngPicture& picture) {
  png_colorp colours = nullptr;
  int count = 0;
  png_get_PLTE(png, info, &colours, &count);
  for (int i = 0; i < count && i < 256; ++i) {
    picture.palette[i] = platform::MakeColour(colours[i].red, colours[i].green, colours[i].blue);
  }
}

// libpng reports errors by longjmp; nothing with a destructor lives in this frame.
bool ReadWithLibpng(std::FILE* file, png_structp png, png_infop info, PngPicture& picture) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  png_read_info(png, info);
  picture.width = static_cast<int>(png_get_image_width(png, info));
  picture.height = static_cast<int>(png_get_image_height(png, info));
  // Tested before ReadRows allocates, so a huge size in the header costs no pixel memory.
  if (picture.width > kMaxImageSide || picture.height > kMaxImageSide) return false;
  picture.indexed = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
  if (picture.indexed) {
    // Gives each index its own byte: ten 2-bit pixels come as 10 bytes, not 3.
    png_set_packing(png);
    ReadPalette(png, info, picture);
  } else {
    // Together these bring grey, 16-bit and alpha-less files to four 8-bit channels a pixel; 0xFF
    // makes pixels opaque where the file has no alpha.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  }
  int passes = png_set_interlace_handling(png);
  // Has to follow the settings above and precede png_get_rowbytes, which would otherwise give the
  // size in the file: a 10-pixel 8-bit RGB row is 30 bytes there and 40 once alpha is added.
  png_read_update_info(png, info);
  std::vector<std::uint8_t>& out = picture.indexed ? picture.indices : picture.rgba;
  ReadRows(png, passes, picture.height, png_get_rowbytes(png, info), out);
  png_read_end(png, nullptr);
  return true;
}

bool WriteWithLibpng(std::FILE* file, png_structp png, png_infop info, const IndexedImage& image,
                     png_colorp palette, png_bytep alpha, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette, 256);
  // The single alpha entry covers index 0, and its value 0 makes that index transparent; the
  // indices after it are opaque by default.
  png_set_tRNS(png, info, alpha, 1, nullptr);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

int ReadPng(const std::string& path, PngPicture& picture, std::string& error) {
  picture = PngPicture{};
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    error = "cannot open " + path;
    return 0;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // info is null when either create call fails, and the read is then skipped.
  bool ok = info && ReadWithLibpng(file.get(), png, info, picture);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!ok) {
    error = path + ": not a readable PNG file";
    picture = PngPicture{};
    return 0;
  }
  return 1;
}

int WriteIndexedPng(const std::string& path, const IndexedImage& image, std::string& error) {
  // The count must match exactly because the row pointers below index into the buffer unchecked; 4
  // x 3 needs 12. Testing before fopen keeps a bad picture from emptying an existing file.
  if (image.width < 1 || image.height < 1 ||
      image.indices.size() != static_cast<std::size_t>(image.width) * image.height) {
    error = path + ": picture has no pixels";
    return 0;
  }
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    error = "cannot create " + path;
    return 0;
  }
  png_color palette[256];
  for (int i = 0; i < 256; ++i) {
    platform::Colour c = image.palette[i];
    palette[i] = {static_cast<png_byte>(platform::RedOf(c)),
                  static_cast<png_byte>(platform::GreenOf(c)),
                  static_cast<png_byte>(platform::BlueOf(c))};
  }
  png_byte alpha[1] = {0};
  std::vector<png_bytep> rows(image.height);
  for (int y = 0; y < image.height; ++y) {
    rows[y] =
        const_cast<png_bytep>(image.indices.data()) + static_cast<std::size_t>(y) * image.width;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = info && WriteWithLibpng(file.get(), png, info, image, palette, alpha, rows.data());
  png_destroy_write_struct(&png, &info);
  if (!ok) error = "cannot write " + path;
  return ok ? 1 : 0;
}
