// The X errors that reach the backend: an error a request was marked for
// is dropped without a word; any other is counted and named once per kind
// in one line a test can search for.
#include "platform/x11/X11ErrorLog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace platform {
namespace {

xcb_generic_error_t ErrorOf(std::uint32_t sequence, std::uint8_t code, std::uint8_t major) {
  xcb_generic_error_t error{};
  error.response_type = 0;
  error.error_code = code;
  error.major_code = major;
  error.resource_id = 0x400001;
  error.full_sequence = sequence;
  return error;
}

std::string Written(std::FILE* file) {
  std::string text(4096, '\0');
  std::rewind(file);
  text.resize(std::fread(text.data(), 1, text.size(), file));
  return text;
}

TEST(X11ErrorLogTest, ExpectedErrorsAreDroppedAndOthersNamedOncePerKind) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  X11ErrorLog log(file);
  constexpr std::uint8_t kBadMatch = 8;
  constexpr std::uint8_t kBadWindow = 3;
  constexpr std::uint8_t kSetInputFocus = 42;
  constexpr std::uint8_t kMapWindow = 8;
  log.Expect(10);
  log.Expect(12);

  EXPECT_FALSE(log.Take(ErrorOf(10, kBadMatch, kSetInputFocus)));
  EXPECT_EQ(Written(file), "");
  // An expectation holds for its own request only.
  EXPECT_TRUE(log.Take(ErrorOf(11, kBadMatch, kSetInputFocus)));
  EXPECT_TRUE(log.Take(ErrorOf(13, kBadMatch, kSetInputFocus)));
  EXPECT_TRUE(log.Take(ErrorOf(14, kBadWindow, kMapWindow)));
  // Answered requests take their expectations with them.
  log.Answered(12);
  EXPECT_TRUE(log.Take(ErrorOf(12, kBadMatch, kSetInputFocus)));

  EXPECT_EQ(log.UnexpectedCount(), 4);
  const std::string text = Written(file);
  EXPECT_EQ(text,
            std::string(kUnexpectedErrorLine) +
                ": request 42.0, error 8 (BadMatch), resource 0x400001, sequence 11\n" +
                kUnexpectedErrorLine +
                ": request 8.0, error 3 (BadWindow), resource 0x400001, sequence 14\n");
  std::fclose(file);
}

}  // namespace
}  // namespace platform
