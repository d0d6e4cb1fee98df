/*
 * Converts between manifest text and the Manifest structure. ReadManifest cuts each line into
 * words, and ParseStatement chooses by the first word how the others are checked and stored.
 * ManifestText writes the same statements back, so a change to a verb or to a value's form has to
 * be made on both sides. Statements may come in any order; a repeated one replaces the earlier
 * value, except image, which appends.
 */
#include "Manifest.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The whole word must be a number: strtol stops at the x of "12x", so *end is not the terminator
// and the word is refused. An empty word needs its own test, since it would otherwise read as 0. A
// number too big for long is clamped by strtol and still falls outside the limits used here.
bool ParseInt(const std::string& word, int lo, int hi, int& value) {
  char* end = nullptr;
  long v = std::strtol(word.c_str(), &end, 10);
  if (word.empty() || *end != '\0' || v < lo || v > hi) return false;
  value = static_cast<int>(v);
  return true;
}

bool ParseId(const std::string& word, FourBytes& id) {
  if (word.size() == 4) {
    for (int i = 0; i < 4; ++i) id[i] = static_cast<std::uint8_t>(word[i]);
    return true;
  }
  if (word.size() != 8 || word.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
    return false;
  }
  for (int i = 0; i < 4; ++i)
    id[i] = static_cast<std::uint8_t>(std::stoi(word.substr(2 * i, 2), nullptr, 16));
  return true;
}

// An empty part, as in "0,,1", fails in ParseInt. Frames read before a failure stay in sequence,
// so the caller should pass a local, as ParseAnimation does.
bool ParseSequence(const std::string& word, std::vector<std::uint8_t>& sequence) {
  std::stringstream in(word);
  std::string part;
  while (std::getline(in, part, ',')) {
    int frame;
    if (!ParseInt(part, 0, 255, frame)) return false;
    sequence.push_back(static_cast<std::uint8_t>(frame));
  }
  return !sequence.empty();
}

bool ParseAnimation(const std::vector<std::string>& w, Manifest& m) {
  int id, first, count;
  if (w.size() != 5 || !ParseInt(w[1], 0, kAnimationCount - 1, id) ||
      !ParseInt(w[2], -1000000, 1000000, first) || !ParseInt(w[3], -1000000, 1000000, count)) {
    return false;
  }
  AnimationSource a{first, count, {}};
  if (!ParseSequence(w[4], a.sequence)) return false;
  m.animations[id] = a;
  return true;
}

bool ParseColour(const std::vector<std::string>& w, Manifest& m) {
  int index, red, green, blue;
  if (w.size() != 5 || !ParseInt(w[1], 0, kSkinColourCount - 1, index) ||
      !ParseInt(w[2], 0, 255, red) || !ParseInt(w[3], 0, 255, green) ||
      !ParseInt(w[4], 0, 255, blue)) {
    return false;
  }
  m.colours[index] = platform::MakeColour(red, green, blue);
  return true;
}

bool ParseStatement(const std::vector<std::string>& w, const std::filesystem::path& folder,
                    Manifest& m) {
  const std::string& verb = w[0];
  auto file = [&](std::string& target) {
    if (w.size() != 2) return false;
    // An absolute path in the manifest replaces folder here, by the rule of the path operator. A
    // name with a space arrives as two words and is refused above.
    target = (folder / w[1]).string();
    return true;
  };
  if (verb == "kind") return w.size() == 2 && ParseArchiveKind(w[1], m.kind);
  if (verb == "id") return w.size() == 2 && ParseId(w[1], m.characterId);
  if (verb == "names") return file(m.namesFile);
  if (verb == "speech") return file(m.speechFile);
  if (verb == "letters") return file(m.lettersFile);
  if (verb == "animation") return ParseAnimation(w, m);
  if (verb == "colour") return ParseColour(w, m);
  if (verb == "image") return file(m.imageFiles.emplace_back());
  return false;
}

std::vector<std::string> Words(const std::string& line) {
  // Without a # find returns npos and the whole line is kept. The cut is made even inside a word,
  // so "a#b.png" becomes "a".
  std::string text = line.substr(0, line.find('#'));
  std::stringstream in(text);
  std::vector<std::string> words;
  std::string word;
  while (in >> word) words.push_back(word);
  return words;
}

std::string SequenceText(const std::vector<std::uint8_t>& sequence) {
  std::string text;
  for (std::uint8_t frame : sequence) {
    if (!text.empty()) text += ',';
    text += std::to_string(frame);
  }
  return text;
}

}  // namespace

int ReadManifest(const std::string& path, Manifest& manifest, std::string& error) {
  // Starts from the defaults, so nothing of an earlier read remains; without a kind statement the
  // manifest describes a character.
  manifest = Manifest{};
  std::ifstream in(path);
  if (!in) {
    error = "cannot open " + path;
    return 0;
  }
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::string line;
  // Blank and comment lines count too, so the number in the error matches the file.
  for (int number = 1; std::getline(in, line); ++number) {
    std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    if (!ParseStatement(words, folder, manifest)) {
      error = path + ":" + std::to_string(number) + ": cannot read \"" + line + "\"";
      return 0;
    }
  }
  return 1;
}

std::string ManifestText(const Manifest& m) {
  std::ostringstream out;
  out << "kind " << ArchiveKindName(m.kind) << "\n";
  if (m.kind == ArchiveKind::Character) {
    char id[9];
    // Hex works for any four bytes, whereas a raw id holding a space or # would be cut up by Words
    // on reading.
    std::snprintf(id, sizeof id, "%02x%02x%02x%02x", m.characterId[0], m.characterId[1],
                  m.characterId[2], m.characterId[3]);
    out << "id " << id << "\n";
    out << "names " << m.namesFile << "\nspeech " << m.speechFile << "\nletters " << m.lettersFile
        << "\n";
    for (int a = 0; a < kAnimationCount; ++a) {
      const AnimationSource& s = m.animations[a];
      out << "animation " << a << " " << s.firstImage << " " << s.imageCount << " "
          << SequenceText(s.sequence) << "\n";
    }
  }
  if (m.kind == ArchiveKind::FrameSkin) {
    for (int i = 0; i < kSkinColourCount; ++i) {
      platform::Colour c = m.colours[i];
      out << "colour " << i << " " << platform::RedOf(c) << " " << platform::GreenOf(c) << " "
          << platform::BlueOf(c) << "\n";
    }
  }
  for (const std::string& image : m.imageFiles) out << "image " << image << "\n";
  return out.str();
}

bool ParseArchiveKind(const std::string& word, ArchiveKind& kind) {
  for (ArchiveKind k : {ArchiveKind::Character, ArchiveKind::FrameSkin, ArchiveKind::ButtonSkin}) {
    if (word == ArchiveKindName(k)) {
      kind = k;
      return true;
    }
  }
  return false;
}
