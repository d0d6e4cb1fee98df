#pragma once
// Rendered glyphs kept for reuse, keyed by face, cell height, weight and the
// character's Shift-JIS code. Grows with the distinct characters drawn, which
// for this program's texts stays in the low thousands.
#include <cstdint>
#include <functional>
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
  // The cached glyph, rendered by render on first use.
  const MonoGlyph& Get(const GlyphKey& key, const std::function<MonoGlyph()>& render);
  void Clear() { glyphs_.clear(); }
  std::size_t Size() const { return glyphs_.size(); }

 private:
  std::map<GlyphKey, MonoGlyph> glyphs_;
};

}  // namespace platform
