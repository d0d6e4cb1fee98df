// How the program ends on a desktop: its close asks the exit question like
// the exit button; the end of the session saves without asking.
#include <signal.h>

#include <functional>

#include "PetDesktopTest.h"
#include "Waiting.h"

namespace desktop_testing {
namespace {

constexpr platform::Point kTrainButton{162, 55};

class ProgramEndTest : public PetDesktopTest {};

struct DesktopClose {
  const char* name;
  // Gets the main window as it was first shown.
  std::function<void(const ClientFacts&)> close;
};

TEST_F(ProgramEndTest, TheDesktopsCloseAsksWhetherToSave) {
  const DesktopClose closes[] = {
      {"WM_DELETE_WINDOW",
       [this](const ClientFacts& main) { View().SendDeleteWindow(main.window); }},
      {"Alt+F4",
       [this](const ClientFacts& main) {
         // Alt+F4 closes the window that has the focus, so the keys wait until that is the main
         // window. A failed ASSERT leaves only this lambda; the test then goes on to look for the
         // question.
         ASSERT_TRUE(WaitFor([&] { return View().FocusWindow() == main.window; }, kTimeoutMs));
         Chord({"Alt_L", "F4"});
       }},
  };
  for (const DesktopClose& close : closes) {
    PetProcess& pet = StartRestoredPet({48, 32});
    std::optional<ClientFacts> main = WaitForMainWindow();
    ASSERT_TRUE(main) << close.name;
    // StartRestoredPet wrote this save. Once it is removed, a save found after No could only have
    // been written by the program.
    folder_.Remove("SaveData.dat");
    close.close(*main);
    std::optional<ClientFacts> question = WaitForDialog();
    ASSERT_TRUE(question) << close.name << ": no question";
    // With a time of 0 WaitFor still checks the condition once, so this asks whether the program
    // has ended by now.
    EXPECT_FALSE(pet.WaitForExit(0).has_value()) << close.name << " ended it at once";
    EXPECT_FALSE(Current(*main)->viewable) << close.name << ": the window hides first";
    ClickBoxNo(*question);
    EXPECT_EQ(pet.WaitForExit(kTimeoutMs), std::optional<int>(0)) << close.name;
    EXPECT_FALSE(Save().has_value()) << close.name << ": No saves nothing";
  }
}

struct SessionEnd {
  const char* name;
  std::function<void(PetProcess&)> end;
};

TEST_F(ProgramEndTest, TheSessionsEndSavesTheGameAsItStandsAndExitsWithZero) {
  const SessionEnd ends[] = {
      {"SIGTERM", [](PetProcess& pet) { pet.Signal(SIGTERM); }},
      {"SIGHUP", [](PetProcess& pet) { pet.Signal(SIGHUP); }},
      {"SIGINT", [](PetProcess& pet) { pet.Signal(SIGINT); }},
      {"display lost", [this](PetProcess&) { X().Stop(); }},
  };
  for (const SessionEnd& end : ends) {
    PetProcess& pet = StartRestoredPet({48, 32});
    std::optional<ClientFacts> main = WaitForMainWindow();
    ASSERT_TRUE(main) << end.name;
    const std::optional<SavedGame> before = Save();
    ASSERT_TRUE(before) << end.name;
    // Training raises strength at once and disables the care buttons; the
    // pet area would not do, its idle animation moves by itself. The
    // buttons are read once the window has drawn them.
    const platform::Rect study{138, 71, 186, 99};
    std::vector<std::uint32_t> enabled;
    ASSERT_TRUE(WaitFor(
        [&] {
          enabled = X().WindowPixels(main->window, study);
          return Drawn(enabled);
        },
        kTimeoutMs))
        << end.name << ": the window never drew its buttons";
    ClickIn(*main, kTrainButton);
    ASSERT_TRUE(
        WaitFor([&] { return X().WindowPixels(main->window, study) != enabled; }, kTimeoutMs))
        << end.name << ": the training did not begin";
    end.end(pet);
    EXPECT_EQ(pet.WaitForExit(kTimeoutMs), std::optional<int>(0)) << end.name;
    const std::optional<SavedGame> after = Save();
    ASSERT_TRUE(after) << end.name;
    EXPECT_GT(after->pet.strength, before->pet.strength) << end.name << ": the training is kept";
  }
}

}  // namespace
}  // namespace desktop_testing
