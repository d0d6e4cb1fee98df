// What a second start and the running copy say to each other, and how a
// start names its display and its launch.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/window/ActivationRequest.h"
#include "platform/system/KnockMessage.h"

namespace platform {
namespace {

// The cases cover absent values too. A time of 0 must come back as 0, distinct from no time at
// all.
TEST(KnockMessageTest, AKnockCarriesWhatItKnowsAndEndsWithAnEmptyLine) {
  const ActivationRequest cases[] = {
      {":1", "launcher-42_TIME123456", 123456u},
      {":0.0", "", std::nullopt},
      {"", "", std::nullopt},
      {"host:2", "id with spaces", 0u},
  };
  for (const ActivationRequest& request : cases) {
    SCOPED_TRACE(request.displayName + "|" + request.startupId);
    const std::string message = FormatKnock(request);
    EXPECT_TRUE(KnockIsComplete(message));
    EXPECT_LE(message.size(), kLongestKnock);
    const std::optional<ActivationRequest> parsed = ParseKnock(message);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->displayName, request.displayName);
    EXPECT_EQ(parsed->startupId, request.startupId);
    EXPECT_EQ(parsed->userTime, request.userTime);
  }
}

// The display name holds a line break followed by what would read as a time line, and the id is
// very long and ends like a finished message with a new one behind it. The shortened message must
// still parse.
TEST(KnockMessageTest, ValuesFromTheEnvironmentCannotAddLinesOrGrowWithoutEnd) {
  ActivationRequest request{":1\ntime 7", std::string(5000, 'x') + "\n\nF", std::nullopt};
  const std::string message = FormatKnock(request);
  EXPECT_LE(message.size(), kLongestKnock);
  const std::optional<ActivationRequest> parsed = ParseKnock(message);
  ASSERT_TRUE(parsed);
  // The break is dropped, not replaced, so "time 7" stays part of the name and no time is found.
  EXPECT_EQ(parsed->displayName, ":1time 7");
  EXPECT_FALSE(parsed->userTime);
  EXPECT_EQ(parsed->startupId.find('\n'), std::string::npos);
}

// The first line must be exactly "F". An empty line ends the message, so the ":4" after it is
// ignored, while the unknown "colour" line is passed over and the display behind it still read.
TEST(KnockMessageTest, OnlyAKnockIsTakenForOneAndUnknownLinesAreSkipped) {
  struct Case {
    std::string message;
    bool isKnock;
    std::string display;
  };
  // The case starting with a zero byte gives its length, since a plain literal would end at that
  // byte and become an empty string.
  const Case cases[] = {
      {"F", true, ""},  // an older copy's one byte
      {"F\n\n", true, ""},
      {"F\ncolour blue\ndisplay :3\n\n", true, ":3"},
      {"F\ndisplay :3\n\ndisplay :4\n", true, ":3"},
      {"", false, ""},
      {"x", false, ""},
      {std::string("\0F", 2), false, ""},
      {"FF\ndisplay :1\n\n", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const std::optional<ActivationRequest> parsed = ParseKnock(c.message);
    // Has to hold before the display is compared, which is done only for messages taken as a
    // knock.
    ASSERT_EQ(parsed.has_value(), c.isKnock);
    if (parsed) {
      EXPECT_EQ(parsed->displayName, c.display);
    }
  }
  // A malformed time costs only the time; the rest still counts as a knock.
  EXPECT_FALSE(ParseKnock("F\ntime 12x\n\n")->userTime);
}

// Formats each answer and parses it back. An empty display name has to survive as well, while an
// unknown first word or an empty text is no answer.
TEST(KnockMessageTest, TheAnswerSaysWhetherItCameForwardAndWhere) {
  for (const KnockAnswer& answer :
       {KnockAnswer{true, ":0"}, KnockAnswer{false, ":1"}, KnockAnswer{true, ""}}) {
    const std::optional<KnockAnswer> parsed = ParseAnswer(FormatAnswer(answer));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->broughtForward, answer.broughtForward);
    EXPECT_EQ(parsed->displayName, answer.displayName);
  }
  EXPECT_FALSE(ParseAnswer("later :0"));
  EXPECT_FALSE(ParseAnswer(""));
}

// The time is the decimal number after "_TIME" and must reach to the end of the id. 4294967295 is
// the largest that fits 32 bits; one more gives no time rather than wrapping round to 0.
TEST(KnockMessageTest, AStartupIdGivesItsLaunchTime) {
  struct Case {
    const char* id;
    std::optional<std::uint32_t> time;
  };
  const Case cases[] = {
      {"xfce4-launcher-123-host_TIME98765", 98765u},
      {"gnome-shell/pomuru/1234-0-host_TIME4294967295", 4294967295u},
      {"no-time-here", std::nullopt},
      {"bad_TIME12ab", std::nullopt},
      {"overflow_TIME4294967296", std::nullopt},
      {"empty_TIME", std::nullopt},
      {nullptr, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id == nullptr ? "null" : c.id);
    const ActivationRequest request = RequestForStart(":0", c.id);
    EXPECT_EQ(request.displayName, ":0");
    // The id is kept as it came even when no time can be read from it, and a null id becomes an
    // empty string.
    EXPECT_EQ(request.startupId, c.id == nullptr ? "" : c.id);
    EXPECT_EQ(request.userTime, c.time);
  }
}

// The screen after the dot is ignored, so ":0" equals ":0.1", and "unix" and "localhost" count as
// no host. Display numbers are compared whole: ":1" is not ":10" although it begins the same. The
// colons inside a bracketed address must not be taken for the one before the number.
TEST(KnockMessageTest, DisplaysAreTheSameServerWhateverTheScreenOrLocalHostName) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {
      {":0", ":0", true},
      {":0", ":0.1", true},
      {"unix:1", ":1", true},
      {"localhost:1.0", ":1", true},
      {":0", ":1", false},
      {":1", ":10", false},
      {"other:0", ":0", false},
      {"", ":5", true},  // unknown: an older copy's knock
      {"[::1]:2", "[::1]:2.0", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    // Asked both ways round, since the answer must not depend on which copy compares.
    EXPECT_EQ(SameDisplay(c.a, c.b), c.same);
    EXPECT_EQ(SameDisplay(c.b, c.a), c.same);
  }
}

}  // namespace
}  // namespace platform
