// Starting the pet again while it runs brings the running one forward.
#include "PetDesktopTest.h"
#include "Waiting.h"

namespace desktop_testing {
namespace {

constexpr int kIconic = 3;
constexpr int kNormal = 1;

class SecondStartTest : public PetDesktopTest {};

TEST_F(SecondStartTest, ASecondStartRestoresAMinimisedPetAndLeaves) {
  PetProcess& first = StartRestoredPet({48, 32});
  std::optional<ClientFacts> main = WaitForMainWindow();
  ASSERT_TRUE(main);
  // The window manager hears an iconify request only for a window it manages.
  ASSERT_TRUE(WaitFor([&] { return View().WmState(main->window) == kNormal; }, kTimeoutMs));
  View().RequestIconify(main->window);
  ASSERT_TRUE(WaitFor([&] { return View().WmState(main->window) == kIconic; }, kTimeoutMs));

  std::unique_ptr<PetProcess> second = StartSecondCopy();
  EXPECT_EQ(second->WaitForExit(kTimeoutMs), std::optional<int>(0));
  EXPECT_TRUE(WaitFor([&] { return View().WmState(main->window) == kNormal; }, kTimeoutMs));
  EXPECT_TRUE(WaitFor([&] { return Current(*main)->viewable; }, kTimeoutMs));
  EXPECT_TRUE(WaitFor([&] { return View().ActiveWindow() == main->window; }, kTimeoutMs));
  EXPECT_FALSE(first.WaitForExit(0).has_value()) << "the first copy runs on";
}

}  // namespace
}  // namespace desktop_testing
