/*
 * Builds wider values from single bytes, low half first, so 0x1234 is stored as 34 12 whatever the
 * host's byte order.
 */
#include "data/ByteWriter.h"

void ByteWriter::U16(std::uint16_t v) {
  U8(static_cast<std::uint8_t>(v));
  U8(static_cast<std::uint8_t>(v >> 8));
}

void ByteWriter::U32(std::uint32_t v) {
  U16(static_cast<std::uint16_t>(v));
  U16(static_cast<std::uint16_t>(v >> 16));
}

void ByteWriter::TextField(std::string_view text, std::size_t size) {
  // Limited to the field, so size - n cannot wrap.
  std::size_t n = text.size() < size ? text.size() : size;
  bytes_.insert(bytes_.end(), text.begin(), text.begin() + n);
  Zeros(size - n);
}
