// The launch time a launcher puts at the end of DESKTOP_STARTUP_ID.
#include "platform/x11/StartupId.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(StartupIdTest, TheTimeComesFromTheLastTimeMarker) {
  struct Case {
    const char* id;
    std::uint32_t time;
  };
  const Case cases[] = {
      {"xterm-1234-host-pomuru-0_TIME98765", 98765},
      {"a_TIME1_TIME42", 42},
      {"gnome-shell/pomuru/5-0-host_TIME4294967295", 4294967295u},
      {"no-time-here", 0},
      {"host_TIME", 0},
      {"host_TIME12x", 0},
      {"host_TIME99999999999", 0},  // past 32 bits
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(TimeFromStartupId(c.id), c.time) << c.id;
}

}  // namespace
}  // namespace platform
