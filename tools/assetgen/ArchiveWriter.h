#pragma once
// Writes image archives: the "PMBM" header, the offset table, 8 reserved bytes,
// the archive's own data and then the palette images, little-endian throughout.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "IndexedImage.h"

namespace assetgen {

using Bytes = std::vector<std::uint8_t>;

void AppendU32(Bytes& out, std::uint32_t v);
void AppendI32(Bytes& out, std::int32_t v);

// One archived image: 4 unused bytes, size, width, height, palette (blue, green,
// red, 0), then the index rows bottom to top, each padded to 4 bytes.
Bytes EncodeArchiveImage(const art::IndexedImage& image);

// kind is four characters; data is what follows the reserved bytes.
Bytes EncodeArchive(std::string_view kind, const Bytes& data,
                    const std::vector<art::IndexedImage>& images);

}  // namespace assetgen
