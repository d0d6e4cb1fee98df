#include "platform/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <vector>

namespace platform {

struct FontFace::Native {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_StreamRec stream{};  // reads the file at descriptor fd; FreeType holds its address
  int fd = -1;
  std::vector<unsigned char> inflated;  // a compressed file's contents, which the face reads
  ~Native() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
    if (fd >= 0) close(fd);
  }
};

namespace {

// FreeType's stream read: count bytes at offset, or with count 0 a seek that
// answers non-zero when the offset lies beyond the file.
unsigned long ReadAt(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                     unsigned long count) {
  if (count == 0) return offset > stream->size ? 1 : 0;
  const int fd = static_cast<int>(stream->descriptor.value);
  unsigned long done = 0;
  while (done < count) {
    const ssize_t n = pread(fd, buffer + done, count - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<unsigned long>(n);
  }
  return done;
}

bool IsBitmapFace(FT_Face face) { return !FT_IS_SCALABLE(face) && face->num_fixed_sizes > 0; }

// Ink of a rendered FreeType bitmap at (x, y); gray strikes count from half.
bool InkAt(const FT_Bitmap& bitmap, int x, int y) {
  const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
  if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) return (row[x / 8] >> (7 - x % 8)) & 1;
  if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) return row[x] >= 128;
  return false;
}

// The slot's bitmap as a glyph with its top-left at (offsetX, offsetY) of the
// cell, not yet cropped.
MonoGlyph FromSlot(FT_GlyphSlot slot, int offsetX, int offsetY) {
  const FT_Bitmap& bitmap = slot->bitmap;
  MonoGlyph glyph;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.offsetX = offsetX;
  glyph.offsetY = offsetY;
  glyph.coverage.assign(static_cast<std::size_t>(glyph.width) * glyph.height, 0);
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x] = InkAt(bitmap, x, y);
    }
  }
  return glyph;
}

// Ink ORed with itself one pixel to the right, one column wider.
MonoGlyph Overstrike(const MonoGlyph& in) {
  MonoGlyph out = in;
  out.width = in.width + 1;
  out.coverage.assign(static_cast<std::size_t>(out.width) * out.height, 0);
  for (int y = 0; y < in.height; ++y) {
    for (int x = 0; x < in.width; ++x) {
      if (!in.coverage[static_cast<std::size_t>(y) * in.width + x]) continue;
      out.coverage[static_cast<std::size_t>(y) * out.width + x] = 1;
      out.coverage[static_cast<std::size_t>(y) * out.width + x + 1] = 1;
    }
  }
  return out;
}

// The first and one-past-last index of ink along one axis, (0, 0) without ink.
struct InkSpan {
  int first = 0;
  int end = 0;
};

InkSpan InkAlong(const MonoGlyph& glyph, bool rows) {
  InkSpan span{rows ? glyph.height : glyph.width, 0};
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      if (!glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x]) continue;
      const int at = rows ? y : x;
      span.first = std::min(span.first, at);
      span.end = std::max(span.end, at + 1);
    }
  }
  return span.end == 0 ? InkSpan{} : span;
}

// The offset that brings ink lying from offset + span.first to offset +
// span.end inside 0..cell, when the ink is no longer than the cell.
int OffsetKeepingInk(int offset, InkSpan span, int cell) {
  if (span.end - span.first > cell) return offset;
  const int lowest = -span.first;
  const int highest = cell - span.end;
  return std::clamp(offset, lowest, highest);
}

// The cell row at which a bitmap strike of strikeHeight rows starts: centred
// on the cell, or for RenderWhole in a shorter cell, losing the rows cut names.
int CentredStrikeTop(int strikeHeight, int cellHeight) { return (cellHeight - strikeHeight) / 2; }

int StrikeTop(int strikeHeight, int cellHeight, StrikeCut cut) {
  if (strikeHeight <= cellHeight) return CentredStrikeTop(strikeHeight, cellHeight);
  return cut == StrikeCut::kBottomRows ? 0 : cellHeight - strikeHeight;
}

// A bitmap face's character box (advance x strike height) centred across the
// cell, its top at strikeTop: a 12-dot face centred in a 10-pixel cell loses
// a row and column of margin on each side. Ink still falling off the cell,
// such as a low line, moves in.
MonoGlyph PlaceBitmapGlyph(FT_Face face, int cellWidth, int cellHeight, int strikeTop) {
  const FT_GlyphSlot slot = face->glyph;
  const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
  const int advance = static_cast<int>(slot->advance.x >> 6);
  MonoGlyph glyph = FromSlot(slot, (cellWidth - advance) / 2 + slot->bitmap_left,
                             strikeTop + ascender - slot->bitmap_top);
  glyph.offsetX = OffsetKeepingInk(glyph.offsetX, InkAlong(glyph, false), cellWidth);
  glyph.offsetY = OffsetKeepingInk(glyph.offsetY, InkAlong(glyph, true), cellHeight);
  return glyph;
}

int StrikeHeight(FT_Face face) { return face->available_sizes[0].height; }

bool InkInside(const MonoGlyph& glyph, int cellWidth, int cellHeight) {
  const InkSpan across = InkAlong(glyph, false);
  const InkSpan down = InkAlong(glyph, true);
  if (across.end == 0) return true;
  return glyph.offsetX + across.first >= 0 && glyph.offsetX + across.end <= cellWidth &&
         glyph.offsetY + down.first >= 0 && glyph.offsetY + down.end <= cellHeight;
}

// The part of the glyph that lies in the cell (0, 0) to (cellWidth, cellHeight).
MonoGlyph CropToCell(const MonoGlyph& in, int cellWidth, int cellHeight) {
  const int left = std::max(0, -in.offsetX);
  const int top = std::max(0, -in.offsetY);
  const int right = std::min(in.width, cellWidth - in.offsetX);
  const int bottom = std::min(in.height, cellHeight - in.offsetY);
  MonoGlyph out;
  if (right <= left || bottom <= top) return out;
  out.width = right - left;
  out.height = bottom - top;
  out.offsetX = in.offsetX + left;
  out.offsetY = in.offsetY + top;
  out.coverage.reserve(static_cast<std::size_t>(out.width) * out.height);
  for (int y = top; y < bottom; ++y) {
    const auto row = in.coverage.begin() + static_cast<std::ptrdiff_t>(y) * in.width;
    out.coverage.insert(out.coverage.end(), row + left, row + right);
  }
  return out;
}

// Pixels from the cell's top to the baseline: the ascender's share of the
// face's ascender-to-descender height, rounded down so that low marks such as
// a full-width low line keep a row below the baseline.
int Baseline(FT_Face face, int cellHeight) {
  const long ascender = face->ascender;
  const long span = face->ascender - face->descender;
  if (span <= 0) return cellHeight;
  return static_cast<int>(ascender * cellHeight / span);
}

bool StartsLikeGzip(int fd) {
  unsigned char magic[2] = {};
  return pread(fd, magic, sizeof magic, 0) == 2 && magic[0] == 0x1F && magic[1] == 0x8B;
}

// Far above any bitmap face (a 12-dot JIS face inflates to half a megabyte);
// a file claiming more is refused rather than filling memory.
constexpr std::size_t kMaxInflatedBytes = std::size_t{64} << 20;

// The whole of the file at fd, false when it cannot be read.
bool ReadWhole(int fd, std::vector<unsigned char>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A gzip file ends with its inflated size modulo 2^32: the buffer's first size.
std::size_t InflatedSizeGuess(const std::vector<unsigned char>& packed) {
  if (packed.size() < 4) return packed.size();
  const unsigned char* end = packed.data() + packed.size();
  const std::size_t stated = std::size_t{end[-4]} | std::size_t{end[-3]} << 8 |
                             std::size_t{end[-2]} << 16 | std::size_t{end[-1]} << 24;
  return std::clamp(stated, packed.size(), kMaxInflatedBytes);
}

// The gzip file at fd, of size bytes, inflated whole straight into out; false
// when it is damaged, cut short or too large.
bool Inflate(int fd, std::size_t size, std::vector<unsigned char>& out) {
  if (size > kMaxInflatedBytes) return false;
  std::vector<unsigned char> packed(size);
  if (!ReadWhole(fd, packed)) return false;
  z_stream stream{};
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return false;  // gzip wrapping
  // The checksum would cost a sixth of the inflating at every start. Without
  // it a damaged face can only draw wrong pixels: FreeType bounds every read,
  // and a file cut short is still refused.
  inflateValidate(&stream, 0);
  stream.next_in = packed.data();
  stream.avail_in = static_cast<uInt>(packed.size());
  out.resize(InflatedSizeGuess(packed));
  int status = Z_OK;
  while (status == Z_OK) {
    if (stream.total_out == out.size()) {
      if (out.size() >= kMaxInflatedBytes) break;
      out.resize(std::min(out.size() * 2, kMaxInflatedBytes));
    }
    stream.next_out = out.data() + stream.total_out;
    stream.avail_out = static_cast<uInt>(out.size() - stream.total_out);
    status = inflate(&stream, Z_NO_FLUSH);
  }
  const bool whole = status == Z_STREAM_END;
  out.resize(whole ? stream.total_out : 0);
  inflateEnd(&stream);
  return whole;
}

}  // namespace

FontFace::FontFace(std::unique_ptr<Native> native) : native_(std::move(native)) {}

FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Open(const std::string& path, std::string* error) {
  auto native = std::make_unique<Native>();
  if (FT_Init_FreeType(&native->library) != 0) {
    native->library = nullptr;
    if (error) *error = "FreeType could not start";
    return nullptr;
  }
  const std::string cannotOpen = "cannot open the font file \"" + path + "\"";
  native->fd = path.empty() ? -1 : open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  if (native->fd < 0 || fstat(native->fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    if (error) *error = cannotOpen;
    return nullptr;
  }
  FT_Open_Args args{};
  if (StartsLikeGzip(native->fd)) {
    const bool inflated =
        Inflate(native->fd, static_cast<std::size_t>(info.st_size), native->inflated);
    close(native->fd);
    native->fd = -1;
    if (!inflated) {
      if (error) *error = cannotOpen + " (damaged compression)";
      return nullptr;
    }
    args.flags = FT_OPEN_MEMORY;
    args.memory_base = native->inflated.data();
    args.memory_size = static_cast<FT_Long>(native->inflated.size());
  } else {
    native->stream.descriptor.value = native->fd;
    native->stream.size = static_cast<unsigned long>(info.st_size);
    native->stream.read = ReadAt;
    args.flags = FT_OPEN_STREAM;
    args.stream = &native->stream;
  }
  if (FT_Open_Face(native->library, &args, 0, &native->face) != 0) {
    native->face = nullptr;
    if (error) *error = cannotOpen;
    return nullptr;
  }
  FT_Face face = native->face;
  // A bitmap face of a national character set has no Unicode map; its own
  // map numbers the characters by that set's codes.
  if (face->charmap == nullptr && face->num_charmaps > 0) FT_Set_Charmap(face, face->charmaps[0]);
  if (IsBitmapFace(face) && FT_Select_Size(face, 0) != 0) {
    if (error) *error = cannotOpen;
    return nullptr;
  }
  return std::unique_ptr<FontFace>(new FontFace(std::move(native)));
}

bool FontFace::HasGlyph(char32_t code) const { return FT_Get_Char_Index(native_->face, code) != 0; }

// The character's bitmap in the face's glyph slot, an outline face sized to
// the cell; false for a character the face lacks, which draws nothing rather
// than a box.
bool FontFace::LoadGlyph(char32_t code, int cellHeight) {
  FT_Face face = native_->face;
  if (!IsBitmapFace(face) && FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(cellHeight)) != 0) {
    return false;
  }
  const FT_UInt index = FT_Get_Char_Index(face, code);
  if (index == 0) return false;
  if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO) != 0) return false;
  return face->glyph->format == FT_GLYPH_FORMAT_BITMAP ||
         FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) == 0;
}

MonoGlyph FontFace::Render(char32_t code, int cellWidth, int cellHeight, bool overstrike) {
  if (!LoadGlyph(code, cellHeight)) return MonoGlyph();
  FT_Face face = native_->face;
  MonoGlyph glyph = IsBitmapFace(face)
                        ? PlaceBitmapGlyph(face, cellWidth, cellHeight,
                                           CentredStrikeTop(StrikeHeight(face), cellHeight))
                        : FromSlot(face->glyph, face->glyph->bitmap_left,
                                   Baseline(face, cellHeight) - face->glyph->bitmap_top);
  if (overstrike) glyph = Overstrike(glyph);
  glyph = CropToCell(glyph, cellWidth, cellHeight);
  FindInkRuns(glyph);
  return glyph;
}

std::optional<MonoGlyph> FontFace::RenderWhole(char32_t code, int cellWidth, int cellHeight,
                                               StrikeCut cut) {
  FT_Face face = native_->face;
  if (!IsBitmapFace(face) || !LoadGlyph(code, cellHeight)) return std::nullopt;
  MonoGlyph glyph =
      PlaceBitmapGlyph(face, cellWidth, cellHeight, StrikeTop(StrikeHeight(face), cellHeight, cut));
  if (!InkInside(glyph, cellWidth, cellHeight)) return std::nullopt;
  glyph = CropToCell(glyph, cellWidth, cellHeight);  // blank margins only
  FindInkRuns(glyph);
  return glyph;
}

}  // namespace platform
