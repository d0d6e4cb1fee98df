#pragma once
// Owned copies of NUL-terminated Shift-JIS texts.
#include <cstring>
#include <memory>

using TextCopy = std::unique_ptr<char[]>;

// Null for a null text.
inline TextCopy CopyText(const char* text) {
  if (text == nullptr) return nullptr;
  const std::size_t size = std::strlen(text) + 1;
  TextCopy copy(new char[size]);
  std::memcpy(copy.get(), text, size);
  return copy;
}
