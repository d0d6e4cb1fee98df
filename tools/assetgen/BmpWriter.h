#pragma once
// A 24-bit Windows BMP: file header, 40-byte information header, rows bottom to top.
#include "ArchiveWriter.h"
#include "Picture.h"

namespace assetgen {

// Empty pixels become black.
Bytes EncodeBmp24(const art::Picture& picture);

}  // namespace assetgen
