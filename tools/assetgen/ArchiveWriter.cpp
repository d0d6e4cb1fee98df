/*
 * Encodes palette images and packs them into one archive held in memory. EncodeArchive writes the
 * header and an empty offset table, then appends each image from EncodeArchiveImage and fills in
 * its table entry. Nothing here reports an error or touches a file.
 */
#include "ArchiveWriter.h"

namespace assetgen {

void AppendU32(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void AppendI32(Bytes& out, std::int32_t v) { AppendU32(out, static_cast<std::uint32_t>(v)); }

Bytes EncodeArchiveImage(const art::IndexedImage& image) {
  // Rounds up to a multiple of 4: width 5 gives 8, width 8 stays 8.
  std::uint32_t rowLength = (static_cast<std::uint32_t>(image.width) + 3) / 4 * 4;
  std::uint32_t dataSize = rowLength * static_cast<std::uint32_t>(image.height);
  Bytes out;
  out.reserve(1040 + dataSize);
  AppendU32(out, 0);
  AppendU32(out, dataSize);
  AppendI32(out, image.width);
  AppendI32(out, image.height);
  for (const art::Rgb& c : image.palette) {
    out.push_back(c.b);
    out.push_back(c.g);
    out.push_back(c.r);
    out.push_back(0);
  }
  for (int y = image.height - 1; y >= 0; --y) {
    auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width;
    out.insert(out.end(), row, row + image.width);
    out.insert(out.end(), rowLength - image.width, 0);
  }
  return out;
}

Bytes EncodeArchive(std::string_view kind, const Bytes& data,
                    const std::vector<art::IndexedImage>& images) {
  Bytes out = {'P', 'M', 'B', 'M'};
  for (int i = 0; i < 4; ++i) out.push_back(i < static_cast<int>(kind.size()) ? kind[i] : 0);
  AppendI32(out, static_cast<std::int32_t>(images.size()));
  std::size_t tableAt = out.size();
  // Zeros for the table and the 8 bytes after it, 20 in all for 3 images; an image's offset is
  // known only once the data and the images before it are in place.
  out.resize(out.size() + 4 * images.size() + 8, 0);
  out.insert(out.end(), data.begin(), data.end());
  for (std::size_t i = 0; i < images.size(); ++i) {
    // Counted from the start of the archive, header included.
    std::uint32_t offset = static_cast<std::uint32_t>(out.size());
    for (int b = 0; b < 4; ++b)
      out[tableAt + 4 * i + b] = static_cast<std::uint8_t>(offset >> (8 * b));
    Bytes image = EncodeArchiveImage(images[i]);
    out.insert(out.end(), image.begin(), image.end());
  }
  return out;
}

}  // namespace assetgen
