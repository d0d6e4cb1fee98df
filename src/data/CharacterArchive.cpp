/*
 * Decodes the character archive's tables and checks that their numbers agree. Behind the general
 * image archive header lie the form names, animation fields, sequences, speech lines and letter
 * lines, and ReadTables walks them in that order with a running file offset. Sequences vary in
 * length, so the place of what follows is known only once they are read. The result is built in a
 * local archive, which replaces the caller's after the image headers have passed too.
 */
#include "data/CharacterArchive.h"

#include <algorithm>

#include "data/ByteReader.h"
#include "data/SpanSource.h"

namespace {

constexpr std::size_t kFormNamesSize = kFormNameCount * kFormNameSize;
// Three 32-bit fields an animation: first image, image count, sequence length.
constexpr std::size_t kAnimationFieldsSize = kAnimationCount * 12;
constexpr std::size_t kSpeechLinesSize = kSpeechLineCount * kLineSize;

template <std::size_t N>
void ReadTextField(ByteReader& in, std::array<char, N>& field) {
  std::span<const std::uint8_t> bytes = in.Bytes(N);
  // After a short read the field keeps the zeros it was created with.
  if (bytes.empty()) return;
  std::copy(bytes.begin(), bytes.end(), field.begin());
  // A field without its end byte would let a reader run into the next field.
  field[N - 1] = '\0';
}

DecodeStatus CheckAnimation(const AnimationEntry& a, std::uint32_t imagesPerForm, int id) {
  if (a.imageCount < 1 || a.imageCount > kMaxAnimationImages) {
    return {DataFault::ImageCountOutOfRange, id};
  }
  // Also keeps out negative lengths, which ReadSequences would cast to a huge size.
  if (a.sequenceLength < 1) return {DataFault::SequenceTooShort, id};
  // The sum is taken in 64 bits because firstImage may be close to the 32-bit limit. With 10
  // images a form, first 8 and count 2 pass; first 9 and count 2 do not.
  if (a.firstImage < 0 ||
      static_cast<std::int64_t>(a.firstImage) + a.imageCount > std::int64_t{imagesPerForm}) {
    return {DataFault::FramesOutsideForm, id};
  }
  return {};
}

DecodeStatus CheckSequence(const AnimationEntry& a, int id) {
  // Sequence bytes count from the animation's own first image, so an imageCount of 3 allows 0 to
  // 2.
  for (std::uint8_t frame : a.sequence) {
    if (frame >= a.imageCount) return {DataFault::SequenceFrameOutOfRange, id};
  }
  return {};
}

// Form names and animation fields sit together in front of the sequences.
DecodeStatus ReadNamesAndAnimations(const ByteSource& file, std::uint64_t at, CharacterArchive& c) {
  std::vector<std::uint8_t> bytes;
  if (!file.ReadBlock(at, kFormNamesSize + kAnimationFieldsSize, bytes)) {
    return {DataFault::ShortFile};
  }
  ByteReader in(bytes);
  for (FormName& name : c.formNames) ReadTextField(in, name);
  for (AnimationEntry& a : c.animations) {
    a.firstImage = in.I32();
    a.imageCount = in.I32();
    a.sequenceLength = in.I32();
  }
  for (int id = 0; id < kAnimationCount; ++id) {
    DecodeStatus status = CheckAnimation(c.animations[id], c.imagesPerForm, id);
    if (!status.Ok()) return status;
  }
  return {};
}

// Reads the sequences from `at`, which then stands behind them.
DecodeStatus ReadSequences(const ByteSource& file, std::uint64_t& at, CharacterArchive& c) {
  for (int id = 0; id < kAnimationCount; ++id) {
    AnimationEntry& a = c.animations[id];
    if (!file.ReadBlock(at, static_cast<std::size_t>(a.sequenceLength), a.sequence)) {
      return {DataFault::ShortFile};
    }
    at += a.sequence.size();
    DecodeStatus status = CheckSequence(a, id);
    if (!status.Ok()) return status;
  }
  return {};
}

DecodeStatus ReadSpeechLines(const ByteSource& file, std::uint64_t at, CharacterArchive& c) {
  std::vector<std::uint8_t> bytes;
  if (!file.ReadBlock(at, kSpeechLinesSize, bytes)) return {DataFault::ShortFile};
  ByteReader in(bytes);
  for (TextLine& line : c.speechLines) ReadTextField(in, line);
  return {};
}

DecodeStatus ReadTables(const ByteSource& file, const ImageArchive& header, CharacterArchive& c) {
  c.characterId = header.kind;
  // The last 24 entries in use are one collection picture a form; the rest is shared out evenly. A
  // count of 96 gives (96 - 24) / 24 = 3 images a form. The caller has checked the count is at
  // least 48, so this is never below 1.
  c.imagesPerForm = static_cast<std::uint32_t>(header.count - kFormCount) / kFormCount;
  c.imageOffsets = header.table;
  std::uint64_t at = header.specificDataOffset;
  DecodeStatus status = ReadNamesAndAnimations(file, at, c);
  if (!status.Ok()) return status;
  at += kFormNamesSize + kAnimationFieldsSize;
  // Moves `at` past the sequences; the speech lines start right there.
  status = ReadSequences(file, at, c);
  if (!status.Ok()) return status;
  status = ReadSpeechLines(file, at, c);
  if (!status.Ok()) return status;
  at += kSpeechLinesSize;
  c.letterLinesOffset = static_cast<std::uint32_t>(at);
  // The letter screen reads its lines later, from the file: they must be there.
  if (!file.Holds(at, kLetterLineCount * kLineSize)) return {DataFault::ShortFile};
  return {};
}

}  // namespace

// Images are stored form by form. With 3 a form, form 2, firstImage 1 and frame 1 give 2 * 3 + 1 +
// 1 = 8. The arguments are not checked here.
std::size_t CharacterArchive::FrameEntry(int form, int animation, int frame) const {
  return static_cast<std::size_t>(form) * imagesPerForm + animations[animation].firstImage + frame;
}

// Collection pictures follow the images of all forms: with 3 a form, form 0 has entry 72.
std::size_t CharacterArchive::CollectionEntry(int form) const {
  return static_cast<std::size_t>(kFormCount) * imagesPerForm + form;
}

DecodeStatus DecodeCharacterArchive(const ByteSource& file, CharacterArchive& archive) {
  archive = CharacterArchive{};
  ImageArchive header;
  DecodeStatus status = DecodeImageArchive(file, header);
  if (!status.Ok()) return status;
  if (header.count < kMinCharacterCount) return {DataFault::CountTooSmall};
  CharacterArchive decoded;
  status = ReadTables(file, header, decoded);
  if (status.Ok()) {
    // One past the last collection picture: with 3 images a form, 72 + 23 + 1 = 96. Entries left
    // over by the division in ReadTables lie beyond it.
    int used = static_cast<int>(decoded.CollectionEntry(kFormCount - 1) + 1);
    status = CheckArchiveImages(file, header, used);
  }
  if (status.Ok()) archive = std::move(decoded);
  return status;
}

DecodeStatus DecodeCharacterArchive(std::span<const std::uint8_t> file, CharacterArchive& archive) {
  return DecodeCharacterArchive(SpanSource(file), archive);
}
