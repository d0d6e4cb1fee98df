/*
 * Prints an archive's contents to a stream as plain text. PrintArchiveInfo decodes the file into
 * one DecodedArchive and hands it to the printers: the table for any kind, then the texts and
 * animations of a character or the colours of a frame skin. The printers only read that structure
 * and return nothing, so the result depends on the initial decode alone.
 */
#include "ArchiveInfo.h"

#include "DecodedArchive.h"
#include "data/ArchiveImage.h"

namespace {

void PrintTable(const DecodedArchive& a, std::ostream& out) {
  out << "table:\n";
  for (int i = 0; i < a.header.count; ++i) {
    std::uint32_t offset = a.header.table[i];
    ArchiveImage image;
    // A failed picture is reported in its own row without ending the loop, so one damaged picture
    // does not hide those after it.
    DecodeStatus status = DecodeArchiveImage(a.bytes, offset, image, i);
    out << "  " << i << ": offset " << offset;
    if (status.Ok()) {
      out << ", " << image.width << " x " << image.height << ", dataSize " << image.dataSize;
    } else {
      out << ", not read: " << DescribeStatus(status);
    }
    out << "\n";
  }
}

void PrintAnimations(const CharacterArchive& c, std::ostream& out) {
  out << "animations:\n";
  for (int id = 0; id < kAnimationCount; ++id) {
    const AnimationEntry& e = c.animations[id];
    out << "  " << id << ": firstImage " << e.firstImage << ", imageCount " << e.imageCount
        << ", sequenceLength " << e.sequenceLength << ", sequence";
    // Without the cast a std::uint8_t would be streamed as a character, so frame 1 would come out
    // as a control code, not as the digit.
    for (std::uint8_t frame : e.sequence) out << " " << int(frame);
    out << "\n";
  }
}

template <typename Lines>
void PrintLines(const char* title, const Lines& lines, std::ostream& out) {
  out << title << ":\n";
  for (std::size_t i = 0; i < lines.size(); ++i)
    out << "  " << i << ": " << FieldText(lines[i]) << "\n";
}

void PrintCharacter(const DecodedArchive& a, std::ostream& out) {
  const CharacterArchive& c = a.character;
  out << "id: " << IdText(c.characterId) << "\n";
  out << "images per form: " << c.imagesPerForm << "\n";
  out << "letterLinesOffset: " << c.letterLinesOffset << "\n";
  PrintLines("form names", c.formNames, out);
  PrintAnimations(c, out);
  PrintLines("speech lines", c.speechLines, out);
  PrintLines("letter lines", a.letterLines, out);
}

void PrintColours(const FrameSkinArchive& f, std::ostream& out) {
  out << "colours:\n";
  for (int i = 0; i < kSkinColourCount; ++i) {
    platform::Colour c = f.skinColours[i];
    out << "  " << i << ": red " << platform::RedOf(c) << ", green " << platform::GreenOf(c)
        << ", blue " << platform::BlueOf(c) << "\n";
  }
}

}  // namespace

int PrintArchiveInfo(const std::string& path, std::ostream& out, std::string& error,
                     std::optional<ArchiveKind> kind) {
  DecodedArchive a;
  // Nothing reaches out before this succeeds, so a failed call leaves no partial listing.
  if (!ReadDecodedArchive(path, a, error, kind)) return 0;
  out << "kind: " << ArchiveKindName(a.kind) << "\n";
  out << "count: " << a.header.count << "\n";
  PrintTable(a, out);
  if (a.kind == ArchiveKind::Character) PrintCharacter(a, out);
  if (a.kind == ArchiveKind::FrameSkin) PrintColours(a.frame, out);
  return 1;
}
