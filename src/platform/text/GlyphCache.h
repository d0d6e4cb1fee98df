#pragma once
// Rendered glyphs kept for reuse, keyed by face, cell height, weight and the
// character's Shift-JIS code. Grows with the distinct characters drawn, which
// for this program's texts stays in the low thousands.
#include <array>
#include <cstdint>
#include <unordered_map>

#include "platform/graphics/MonoGlyph.h"

namespace platform {

struct GlyphKey {
  int face = 0;
  int cellHeight = 0;
  bool bold = false;
  std::uint16_t code = 0;  // one byte, or lead byte << 8 | trail byte
  // All four fields in one number: a hashed lookup of it is several times
  // cheaper than a tree walk comparing tuples, for every character drawn.
  std::uint64_t Packed() const {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(face)) << 48 |
           static_cast<std::uint64_t>(static_cast<std::uint32_t>(cellHeight)) << 17 |
           static_cast<std::uint64_t>(bold) << 16 | code;
  }
};

class GlyphCache {
 public:
  // The cached glyph, rendered by render on first use. A template, not a
  // std::function: wrapping the caller's lambda allocated on every lookup,
  // and lookups run for every character the caption strips draw.
  template <typename Render>
  const MonoGlyph& Get(const GlyphKey& key, Render&& render) {
    const std::uint64_t packed = key.Packed();
    Recent& recent = recent_[(packed ^ packed >> 8) % kRecentSlots];
    if (recent.glyph != nullptr && recent.key == packed) return *recent.glyph;
    auto it = glyphs_.find(packed);
    if (it == glyphs_.end()) it = glyphs_.emplace(packed, render()).first;
    recent = Recent{packed, &it->second};
    return it->second;
  }
  void Clear() {
    glyphs_.clear();
    recent_.fill(Recent{});
  }
  std::size_t Size() const { return glyphs_.size(); }

 private:
  // The last glyphs looked up, by a few bits of their key: a strip's text
  // draws the same few dozen characters ten times a second, and this costs a
  // comparison where the hashed lookup costs a hash and a bucket walk.
  static constexpr std::size_t kRecentSlots = 64;
  struct Recent {
    std::uint64_t key = 0;
    const MonoGlyph* glyph = nullptr;
  };
  std::array<Recent, kRecentSlots> recent_{};
  std::unordered_map<std::uint64_t, MonoGlyph> glyphs_;  // references stay valid as it grows
};

}  // namespace platform
