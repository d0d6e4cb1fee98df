#pragma once
// A loaded picture as the drawing code sees it: colour bitmap, optional mask,
// place, size and optional edge extents. Seven words, a plain record: drawing
// queues copy it by value and a copy owns nothing.
#include <cstdint>

#include "data/EdgeExtents.h"
#include "platform/graphics/Geometry.h"

struct Sprite {
  platform::BitmapHandle colour = 0;
  platform::BitmapHandle mask = 0;  // 0: drawn opaque; else white where transparent
  std::int32_t x = 0;               // place inside the surface that draws it
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  // height + width entries (rows in storage order, then columns), or null.
  // Owned by the sprite that was loaded; BitmapLoader::FreeSprite releases it.
  EdgeExtent* extents = nullptr;
};
