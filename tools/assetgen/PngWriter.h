#pragma once
// PNG files for the contact sheets and the program's icons (libpng).
#include <string>

#include "IndexedImage.h"
#include "Picture.h"

namespace assetgen {

// True colour with alpha; empty pixels are fully transparent. Returns 1 or 0.
int WritePng(const std::string& path, const art::Picture& picture);
// A palette PNG; index 0 is transparent. Returns 1 or 0.
int WriteIndexedPng(const std::string& path, const art::IndexedImage& image);

}  // namespace assetgen
