// Which scale the desktop backend picks: the setting, the density, and where
// the density comes from on a real X server.
#include <algorithm>
#include <cmath>
#include <limits>

#include "DesktopFixture.h"
#include "platform/x11/ScaleChoice.h"

namespace platform::testing {
namespace {

TEST(ScaleChoiceTest, SettingNamesAScaleOnlyAsOneDigitFromOneToFour) {
  struct Case {
    const char* value;
    int expected;
  };
  // Zero is the answer for no valid scale. "3x", " 2" and "02" hold a number that a lenient parser
  // such as atoi would accept, and the last text is too large for a 32-bit int.
  const Case cases[] = {
      {"1", 1}, {"2", 2},  {"4", 4},  {"0", 0},   {"5", 0},  {"-1", 0},
      {"", 0},  {"3x", 0}, {" 2", 0}, {"2.0", 0}, {"02", 0}, {"99999999999", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseScaleSetting(c.value), c.expected) << c.value;
}

TEST(ScaleChoiceTest, DensityRoundsDownFrom96DpiAndStaysWithinOneToFour) {
  struct Case {
    float dpi;
    int expected;
  };
  // 191.9 / 96 is just under 2 and gives 1; 383 / 96 is about 3.99 and gives 3. NaN and infinity
  // have no defined conversion to int, so they must be dealt with before the quotient is
  // converted.
  const Case cases[] = {
      {0, 1},   {-96, 1},    {std::nanf(""), 1}, {95.9f, 1},
      {96, 1},  {191.9f, 1}, {192, 2},           {288, 3},
      {383, 3}, {384, 4},    {1e9f, 4},          {std::numeric_limits<float>::infinity(), 4},
  };
  for (const Case& c : cases) EXPECT_EQ(ScaleForDpi(c.dpi), c.expected) << c.dpi;
}

TEST(ScaleChoiceTest, AValidSettingWinsAnyOtherIsReportedInOneLineAndIgnored) {
  struct Case {
    const char* setting;
    float dpi;
    int expected;
    bool reported;
  };
  // An unset variable (null) leaves the choice to the density silently, while an empty one is
  // reported as a bad setting. With "0" at 300 dpi the density decides: 300 / 96 is 3.125, so 3.
  const Case cases[] = {
      {nullptr, 200, 2, false}, {"3", 100, 3, false}, {"1", 400, 1, false},
      {"0", 300, 3, true},      {"", 100, 1, true},   {"big", 200, 2, true},
  };
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();
    int scale = ChooseScale(c.setting, c.dpi);
    std::string said = ::testing::internal::GetCapturedStderr();
    std::string name = c.setting != nullptr ? c.setting : "(unset)";
    EXPECT_EQ(scale, c.expected) << name;
    if (c.reported) {
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << name << ": " << said;
      EXPECT_EQ(said.back(), '\n') << name;
      EXPECT_NE(said.find("POMURU_SCALE"), std::string::npos) << said;
    } else {
      EXPECT_EQ(said, "") << name;
    }
  }
}

// The whole path a program takes: the environment and the X server's idea of
// its density, read when the backend starts.
TEST(ScaleChoiceTest, BackendTakesTheSettingElseXftDpiElseTheScreenSize) {
  if (!XvfbServer::IsInstalled()) GTEST_SKIP() << "Xvfb is not installed (package xvfb)";
  struct Case {
    const char* setting;
    int screenDpi;
    const char* resources;
    int expected;
  };
  // Xft.dpi outranks the screen: 192 gives 2 where the screen's 300 would give 3. An unreadable
  // Xft.dpi falls back to the screen, and the invalid "7" leaves 200 dpi to give 2.
  const Case cases[] = {
      {nullptr, 0, "", 1},  // Xvfb's own 100 dpi
      {nullptr, 300, "", 3},
      {nullptr, 300, "Xft.dpi: 192\n", 2},
      {nullptr, 100, "Xft.antialias: 1\nXft.dpi:\t288\n", 3},
      {nullptr, 300, "Xft.dpi: nonsense\n", 3},
      {"1", 300, "Xft.dpi: 384\n", 1},
      {"7", 200, "", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << (c.setting != nullptr ? c.setting : "(unset)") << " at " << c.screenDpi
                 << " dpi, resources \"" << c.resources << "\"");
    XvfbServer display;
    std::string error;
    ASSERT_TRUE(display.Start(&error, {.dpi = c.screenDpi})) << error;
    display.SetResources(c.resources);
    if (c.setting != nullptr) {
      setenv("POMURU_SCALE", c.setting, 1);
    } else {
      // The environment outlasts a pass of the loop, so a value from the caller's shell or an
      // earlier case would otherwise decide this one.
      unsetenv("POMURU_SCALE");
    }
    ::testing::internal::CaptureStderr();
    // Declared after the display, so it is destroyed first, while its X server still runs.
    std::unique_ptr<DesktopBackend> backend = DesktopBackend::Create(&error);
    ::testing::internal::GetCapturedStderr();
    ASSERT_NE(backend, nullptr) << error;
    EXPECT_EQ(backend->Scale().Factor(), c.expected);
  }
}

}  // namespace
}  // namespace platform::testing
