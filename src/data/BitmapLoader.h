#pragma once
// Turns an archived palette image or a BMP file into a Sprite: the picture is
// converted once, here, into platform bitmaps, so drawing is a plain blit.
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

#include "data/ByteSource.h"
#include "data/Palette.h"
#include "data/PixelRows.h"
#include "data/Sprite.h"
#include "platform/graphics/Geometry.h"

// What a load makes besides the colour bitmap: a mask for the transparent
// pixels, and the opaque outline's extents that shape a button's window.
enum class ImageParts { ColourOnly, WithMask, WithMaskAndExtents };

class BitmapLoader {
 public:
  // Loads the image at absolute `offset` of an archive's bytes into `sprite`,
  // releasing what the sprite held first. An image that breaks its layout
  // leaves the sprite empty.
  void LoadArchiveImage(platform::WindowHandle window, Sprite& sprite,
                        std::span<const std::uint8_t> file, std::uint32_t offset, ImageParts parts);

  // The same from an open archive stream: reads only that image's bytes, so a
  // caller takes a few pictures from a large archive without reading it whole.
  void LoadArchiveImage(platform::WindowHandle window, Sprite& sprite, std::FILE* file,
                        std::uint32_t offset, ImageParts parts);
  void LoadArchiveImage(platform::WindowHandle window, Sprite& sprite, const ByteSource& file,
                        std::uint32_t offset, ImageParts parts);

  // Loads the 8- or 24-bit BMP file at `path` into an empty sprite. false, with
  // no message, when the file cannot be opened or is not a usable BMP.
  [[nodiscard]] bool LoadBmpFile(platform::WindowHandle window, Sprite& sprite, const char* path,
                                 ImageParts parts);

  // Deletes the sprite's bitmaps and extents and zeroes all seven words. Null is
  // ignored; so is a zeroed record.
  static void FreeSprite(Sprite* sprite);

 private:
  void KeepPixels(int width, int height, int bitsPerPixel, std::vector<std::uint8_t> pixels);
  void MakeSprite(Sprite& sprite, bool makeExtents);
  // A mask or outline that cannot be made leaves the sprite's mask 0 or its
  // extents null, which drawing and shaping check.
  void BuildMask(Sprite& sprite);
  void BuildEdgeExtents(Sprite& sprite);

  // The decoded parts of the last load, kept until the next one replaces them.
  platform::WindowHandle window_ = 0;
  bool makeMask_ = false;
  std::vector<std::uint8_t> colourTable_;  // 4 bytes an entry: blue, green, red, reserved
  std::vector<std::uint8_t> pixels_;
  PixelRows rows_;
  std::vector<std::uint8_t> maskPixels_;
};
