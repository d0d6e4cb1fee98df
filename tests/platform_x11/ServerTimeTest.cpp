// What a start on the real desktop tells the running copy about itself: the
// display it is on, and the server's clock as its launch time.
#include <unistd.h>

#include "DesktopFixture.h"

namespace platform::testing {
namespace {

class ServerTimeTest : public DesktopTest {};

TEST_F(ServerTimeTest, TheDisplayIsNamedAndTheServerClockMovesOn) {
  EXPECT_EQ(backend_->DisplayName(), display_.DisplayName());
  const std::optional<std::uint32_t> first = backend_->ServerTimeNow();
  ASSERT_TRUE(first);
  usleep(50 * 1000);
  const std::optional<std::uint32_t> later = backend_->ServerTimeNow();
  ASSERT_TRUE(later);
  EXPECT_GE(*later - *first, 40u) << *first << " then " << *later;
  EXPECT_LT(*later - *first, 60u * 1000u);
}

}  // namespace
}  // namespace platform::testing
