#pragma once
// Rendered glyphs kept for reuse, keyed by face, cell height, weight and the
// character's Shift-JIS code. Grows with the distinct characters drawn, which
// for this program's texts stays in the low thousands.
#include <cstdint>
#include <map>
#include <tuple>

#include "platform/core/MonoGlyph.h"

namespace platform {

struct GlyphKey {
  int face = 0;
  int cellHeight = 0;
  bool bold = false;
  std::uint16_t code = 0;  // one byte, or lead byte << 8 | trail byte
  friend bool operator<(const GlyphKey& a, const GlyphKey& b) {
    return std::tie(a.face, a.cellHeight, a.bold, a.code) <
           std::tie(b.face, b.cellHeight, b.bold, b.code);
  }
};

class GlyphCache {
 public:
  // The cached glyph, rendered by render on first use. A template, not a
  // std::function: wrapping the caller's lambda allocated on every lookup,
  // and lookups run for every character the caption strips draw.
  template <typename Render>
  const MonoGlyph& Get(const GlyphKey& key, Render&& render) {
    auto it = glyphs_.find(key);
    if (it == glyphs_.end()) it = glyphs_.emplace(key, render()).first;
    return it->second;
  }
  void Clear() { glyphs_.clear(); }
  std::size_t Size() const { return glyphs_.size(); }

 private:
  std::map<GlyphKey, MonoGlyph> glyphs_;
};

}  // namespace platform
