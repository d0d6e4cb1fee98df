#pragma once
// A finished drawing as a platform surface, for the PNG files the generator
// writes: painted pixels opaque, empty ones clear and black.
#include "Picture.h"
#include "platform/graphics/Surface.h"

namespace assetgen {

// Opacity in each pixel's top byte, as platform::WritePngWithAlpha takes it.
platform::Surface ToSurface(const art::Picture& picture);

}  // namespace assetgen
