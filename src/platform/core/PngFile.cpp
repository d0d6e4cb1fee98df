/*
 * Moves pixels between 32-bit surfaces and packed 8-bit samples, leaving the PNG format itself to
 * libpng's simplified png_image interface. Both readers share one decoder and differ only in the
 * sample layout they ask for, to which libpng converts whatever the file holds. The decoded
 * picture is built apart and moved into the caller's surface as the last step, which is why a
 * failed read leaves that surface untouched.
 */
#include "platform/core/PngFile.h"

#include <png.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {
namespace {

// Checked once the header is read and before the samples are allocated. At the limit RGBA takes
// 16384 * 16384 * 4 bytes, 1 GiB, which still fits libpng's 32-bit size arithmetic.
constexpr int kMaxPngSide = 16384;

// The pixel of one RGB or RGBA sample; alpha goes to the top byte.
std::uint32_t PixelOf(const std::uint8_t* sample, bool hasAlpha) {
  const std::uint32_t alpha = hasAlpha ? sample[3] : 0;
  return (alpha << 24) | ColourToPixel(MakeColour(sample[0], sample[1], sample[2]));
}

// format is PNG_FORMAT_RGB or PNG_FORMAT_RGBA.
int ReadPngAs(const std::string& path, png_uint_32 format, Surface* surface) {
  if (surface == nullptr) return 0;
  png_image image;
  // libpng requires the structure zeroed and its version set before the first call.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return 0;
  if (image.width == 0 || image.height == 0 || image.width > kMaxPngSide ||
      image.height > kMaxPngSide) {
    png_image_free(&image);
    return 0;
  }
  image.format = format;
  // The size depends on image.format, so that must be set first: 10 x 4 pixels take 120 bytes as
  // RGB and 160 as RGBA. The buffer starts at zero, and with no background given libpng blends a
  // file's alpha onto it when RGB is asked for.
  std::vector<std::uint8_t> samples(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, samples.data(), 0, nullptr)) {
    png_image_free(&image);
    return 0;
  }
  const bool hasAlpha = (format & PNG_FORMAT_FLAG_ALPHA) != 0;
  const std::size_t step = PNG_IMAGE_PIXEL_CHANNELS(format);
  Surface picture(static_cast<int>(image.width), static_cast<int>(image.height));
  const std::uint8_t* sample = samples.data();
  for (int y = 0; y < picture.Height(); ++y) {
    // The stride counts pixels, not bytes; the samples have no row padding, so their pointer
    // simply runs on from row to row.
    std::uint32_t* row = picture.Data() + static_cast<std::size_t>(y) * picture.Stride();
    for (int x = 0; x < picture.Width(); ++x, sample += step) row[x] = PixelOf(sample, hasAlpha);
  }
  *surface = std::move(picture);
  png_image_free(&image);
  return 1;
}

}  // namespace

int WritePng(const std::string& path, const Surface& surface) {
  if (surface.Width() == 0 || surface.Height() == 0) return 0;
  std::vector<std::uint8_t> rgb;
  rgb.reserve(static_cast<std::size_t>(surface.Width()) * surface.Height() * 3);
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      const Colour c = surface.PixelAt(x, y);
      rgb.insert(rgb.end(),
                 {static_cast<std::uint8_t>(RedOf(c)), static_cast<std::uint8_t>(GreenOf(c)),
                  static_cast<std::uint8_t>(BlueOf(c))});
    }
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(surface.Width());
  image.height = static_cast<png_uint_32>(surface.Height());
  image.format = PNG_FORMAT_RGB;
  // The first 0 says the samples are already 8-bit; the second, a row stride of 0, says the rows
  // are tightly packed.
  const int ok = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr);
  png_image_free(&image);
  return ok ? 1 : 0;
}

int ReadPng(const std::string& path, Surface* surface) {
  return ReadPngAs(path, PNG_FORMAT_RGB, surface);
}

int ReadPngWithAlpha(const std::string& path, Surface* surface) {
  return ReadPngAs(path, PNG_FORMAT_RGBA, surface);
}

}  // namespace platform
