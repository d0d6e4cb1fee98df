/*
 * Writes pictures to PNG files through libpng, either as RGBA or with a palette. Both public
 * functions first lay out the rows as bytes, then pass them to WriteRows with a callback that sets
 * the header chunks. WriteRows owns the file and the libpng structures and releases them on
 * success and failure alike.
 */
#include "PngWriter.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace assetgen {
namespace {

// Writes rows with libpng; setHeader sets up the image's format.
template <typename SetHeader>
int WriteRows(const std::string& path, std::vector<std::vector<png_byte>>& rows,
              SetHeader setHeader) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return 0;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  // libpng reports errors by jumping back to this setjmp, so a later libpng failure lands in this
  // branch. A null info covers both failed creations, and the short circuit keeps png_jmpbuf away
  // from a null png.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return 0;
  }
  png_init_io(png, file);
  setHeader(png, info);
  // No time chunk: the same picture gives the same file.
  std::vector<png_bytep> pointers;
  for (auto& row : rows) pointers.push_back(row.data());
  png_write_info(png, info);
  png_write_image(png, pointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may reach the disk only at fclose, so its result decides success.
  return std::fclose(file) == 0 ? 1 : 0;
}

}  // namespace

int WritePng(const std::string& path, const art::Picture& picture) {
  std::vector<std::vector<png_byte>> rows(picture.Height());
  for (int y = 0; y < picture.Height(); ++y) {
    rows[y].resize(static_cast<std::size_t>(picture.Width()) * 4);
    for (int x = 0; x < picture.Width(); ++x) {
      art::Rgb c = picture.IsSet(x, y) ? picture.At(x, y) : art::Rgb{};
      png_byte* px = &rows[y][static_cast<std::size_t>(x) * 4];
      px[0] = c.r;
      px[1] = c.g;
      px[2] = c.b;
      px[3] = picture.IsSet(x, y) ? 255 : 0;
    }
  }
  return WriteRows(path, rows, [&](png_structp png, png_infop info) {
    png_set_IHDR(png, info, picture.Width(), picture.Height(), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  });
}

int WriteIndexedPng(const std::string& path, const art::IndexedImage& image) {
  std::vector<std::vector<png_byte>> rows(image.height);
  // Ends as the highest index in use plus one, so the palette has no unused tail: indices up to 5
  // give 6 entries. Starting at 1 keeps the entry for index 0 even in an empty image.
  int used = 1;
  for (int y = 0; y < image.height; ++y) {
    rows[y].assign(image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width,
                   image.pixels.begin() + static_cast<std::ptrdiff_t>(y + 1) * image.width);
    for (png_byte b : rows[y]) used = std::max(used, b + 1);
  }
  std::vector<png_color> palette(used);
  for (int i = 0; i < used; ++i)
    palette[i] = {image.palette[i].r, image.palette[i].g, image.palette[i].b};
  png_byte transparent = 0;
  return WriteRows(path, rows, [&](png_structp png, png_infop info) {
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette.data(), used);
    // One alpha value covers index 0; PNG treats the palette entries after it as opaque.
    png_set_tRNS(png, info, &transparent, 1, nullptr);
  });
}

}  // namespace assetgen
