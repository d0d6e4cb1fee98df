// Checks リカ's text sources (form names, speech lines, letter lines) against the
// limits of the fixed-size Shift-JIS fields they are stored in and of the balloon
// and letter rows they are drawn in, so that a bad line fails here by name
// instead of showing as "?" or overflowing on screen.
#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/ShiftJis.h"

namespace {

constexpr std::string_view kRowBreak = "\\n";

struct FileLimits {
  const char* fileName;
  int count;
  size_t maxBytes;  // Shift-JIS bytes of the whole text, without the field's zero byte
  size_t maxRowBytes;
  int maxRowBreaks;
};

// Names the file in test output instead of dumping the struct's bytes.
void PrintTo(const FileLimits& limits, std::ostream* os) { *os << limits.fileName; }

const FileLimits kTextFiles[] = {
    {"names.txt", 25, 24, 24, 0},
    {"speech.txt", 315, 31, 14, 1},
    {"letters.txt", 192, 31, 16, 1},
};

struct Entry {
  int lineNumber;
  int index;
  std::string text;  // UTF-8, as written
};

struct TextFile {
  std::vector<Entry> entries;
  std::vector<std::string> errors;  // malformed lines, each naming its line
};

std::string Where(const char* fileName, int lineNumber) {
  return std::string(fileName) + ":" + std::to_string(lineNumber);
}

std::string Where(const char* fileName, const Entry& e) {
  return Where(fileName, e.lineNumber) + " (index " + std::to_string(e.index) + ", \"" + e.text +
         "\")";
}

bool HasControlCharacter(std::string_view text) {
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7F) return true;
  }
  return false;
}

// The file format: UTF-8, one `INDEX<TAB>TEXT` a line; blank lines and lines
// starting with '#' are comments.
TextFile ReadTextFile(const char* fileName) {
  TextFile file;
  std::ifstream in(std::string(POMURU_SOURCE_DIR) + "/assets/rika/" + fileName);
  if (!in) {
    file.errors.push_back(std::string(fileName) + ": cannot open");
    return file;
  }
  std::string line;
  for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
    if (line.empty() || line[0] == '#') continue;
    size_t tab = line.find('\t');
    int index = -1;
    const char* end = line.data() + (tab == std::string::npos ? 0 : tab);
    auto [parsedEnd, ec] = std::from_chars(line.data(), end, index);
    std::string text = tab == std::string::npos ? std::string() : line.substr(tab + 1);
    if (tab == 0 || tab == std::string::npos || ec != std::errc() || parsedEnd != end ||
        text.empty() || HasControlCharacter(text)) {
      file.errors.push_back(Where(fileName, lineNumber) + ": not INDEX<TAB>TEXT: \"" + line + "\"");
      continue;
    }
    file.entries.push_back({lineNumber, index, text});
  }
  return file;
}

// Rows cut at the first backslash-n pair, byte by byte: the game cuts its
// Shift-JIS bytes this way, and the same cut of the UTF-8 source gives the rows
// as written.
std::vector<std::string> SplitRows(const std::string& text) {
  size_t at = text.find(kRowBreak);
  if (at == std::string::npos) return {text};
  return {text.substr(0, at), text.substr(at + kRowBreak.size())};
}

int CountRowBreaks(std::string_view text) {
  int count = 0;
  for (size_t at = text.find(kRowBreak); at != std::string_view::npos;
       at = text.find(kRowBreak, at + kRowBreak.size())) {
    ++count;
  }
  return count;
}

class TextsTest : public testing::TestWithParam<FileLimits> {
 protected:
  void SetUp() override {
    file_ = ReadTextFile(GetParam().fileName);
    for (const std::string& error : file_.errors) ADD_FAILURE() << error;
  }

  const char* FileName() const { return GetParam().fileName; }

  TextFile file_;
};

TEST_P(TextsTest, EveryIndexIsPresentOnceInIncreasingOrder) {
  const int count = GetParam().count;
  int expected = 0;
  for (const Entry& e : file_.entries) {
    if (e.index != expected) {
      ADD_FAILURE() << Where(FileName(), e) << ": expected index " << expected;
      return;
    }
    ++expected;
  }
  EXPECT_EQ(expected, count) << FileName() << ": indices 0 to " << count - 1 << " expected";
}

TEST_P(TextsTest, EveryCharacterExistsInCodePage932) {
  for (const Entry& e : file_.entries) {
    EXPECT_EQ(platform::FromShiftJis(platform::ToShiftJis(e.text)), e.text)
        << Where(FileName(), e) << ": a character has no Shift-JIS form";
  }
}

TEST_P(TextsTest, TextsFitTheirFieldAndRows) {
  const FileLimits& limits = GetParam();
  for (const Entry& e : file_.entries) {
    std::string sjis = platform::ToShiftJis(e.text);
    EXPECT_LE(sjis.size(), limits.maxBytes) << Where(FileName(), e) << ": too long";
    EXPECT_LE(CountRowBreaks(e.text), limits.maxRowBreaks) << Where(FileName(), e);
    for (const std::string& row : SplitRows(sjis)) {
      EXPECT_FALSE(row.empty()) << Where(FileName(), e) << ": empty row";
      EXPECT_LE(row.size(), limits.maxRowBytes) << Where(FileName(), e) << ": row too long";
    }
  }
}

// A double-byte character whose second byte is a backslash could fake or move
// the break; the rows the game cuts must be the rows that were written.
TEST_P(TextsTest, RowsBreakWhereTheyWereWritten) {
  for (const Entry& e : file_.entries) {
    std::vector<std::string> written = SplitRows(e.text);
    std::vector<std::string> cut = SplitRows(platform::ToShiftJis(e.text));
    ASSERT_EQ(cut.size(), written.size()) << Where(FileName(), e) << ": break inside a character";
    for (size_t i = 0; i < cut.size(); ++i) {
      EXPECT_EQ(platform::FromShiftJis(cut[i]), written[i])
          << Where(FileName(), e) << ": break inside a character";
    }
  }
}

TEST_P(TextsTest, NoTwoTextsAreAlike) {
  std::map<std::string, int> firstLine;
  for (const Entry& e : file_.entries) {
    auto [it, inserted] = firstLine.emplace(e.text, e.lineNumber);
    EXPECT_TRUE(inserted) << Where(FileName(), e) << ": same text as line " << it->second;
  }
}

INSTANTIATE_TEST_SUITE_P(Rika, TextsTest, testing::ValuesIn(kTextFiles),
                         [](const testing::TestParamInfo<FileLimits>& testCase) {
                           std::string name = testCase.param.fileName;
                           return name.substr(0, name.find('.'));
                         });

// Every text calls her by the first form's name.
TEST(Names, FirstFormIsCalledRika) {
  TextFile names = ReadTextFile("names.txt");
  ASSERT_FALSE(names.entries.empty());
  EXPECT_EQ(names.entries[0].index, 0);
  EXPECT_EQ(names.entries[0].text, "リカ");
}

}  // namespace
