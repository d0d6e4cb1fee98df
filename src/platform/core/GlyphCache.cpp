/*
 * Keeps rendered glyphs under their key; render runs only when the key is absent.
 */
#include "platform/core/GlyphCache.h"

namespace platform {

const MonoGlyph& GlyphCache::Get(const GlyphKey& key, const std::function<MonoGlyph()>& render) {
  auto it = glyphs_.find(key);
  if (it == glyphs_.end()) it = glyphs_.emplace(key, render()).first;
  return it->second;
}

}  // namespace platform
