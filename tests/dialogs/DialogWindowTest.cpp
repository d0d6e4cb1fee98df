/*
 * Checks the modal dialog window: its size, texts, buttons, keys, dragging, hover, painting and
 * nesting. The show calls block in a message loop, so a test queues its steps with WhenIdle first;
 * a step runs once the loop has nothing left to handle, and what it injects or posts is seen by
 * the step after it. The final step has to end the dialog, or the show call would not return.
 * Tests that build a DialogWindow themselves call Setup first, then add content, then Run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "data/FrameSkin.h"
#include "data/LoadedData.h"
#include "dialogs/DialogFixture.h"
#include "dialogs/DialogWindow.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/OpenDialogs.h"
#include "game/GameState.h"
#include "platform/window/Input.h"
#include "platform/window/MessageLoop.h"
#include "platform/text/ShiftJis.h"
#include "platform/window/Timers.h"
#include "platform/window/Window.h"
#include "ui/CaptionStrip.h"
#include "ui/SkinButton.h"
#include "ui/SharedRecords.h"

namespace dialogs_test {
namespace {

using platform::Sjis;

// Window rectangles are in screen pixels, so the dialog's own corner is taken off to get a place
// that does not depend on where the dialog opened.
platform::Point ChildOrigin(const DialogWindow& dialog, platform::WindowHandle child) {
  platform::Rect r = platform::GetWindowRect(child);
  return platform::Point{r.left - dialog.x, r.top - dialog.y};
}

// What one box should look like. The length of buttons matters as well as its points: the slot
// just past the last one is checked to be empty.
struct BoxCase {
  const char* name;
  const char* textUtf8;
  bool question;
  int width;
  int height;
  int textX;
  std::vector<platform::Point> buttons;
};

class BoxGeometryTest : public DialogTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoxGeometryTest, SizeTextAndButtons) {
  const BoxCase& c = GetParam();
  auto show = [&] {
    return c.question ? AskYesNo(Sjis(c.textUtf8), appTitle)
                      : ShowMessage(Sjis(c.textUtf8), appTitle);
  };
  RunShown(show, [&](DialogWindow& dialog) {
    EXPECT_EQ(dialog.width, c.width);
    EXPECT_EQ(dialog.height, c.height);
    // Centred on the 1024 x 768 screen.
    EXPECT_EQ(platform::GetWindowRect(dialog.window),
              (platform::Rect{512 - c.width / 2, 384 - c.height / 2, 512 - c.width / 2 + c.width,
                              384 - c.height / 2 + c.height}));
    // The first row's x depends on the length of the text, while its y stays at 31 for all the
    // cases, below the caption strip.
    EXPECT_EQ(dialog.texts[0].x, c.textX);
    EXPECT_EQ(dialog.texts[0].y, 31);
    for (std::size_t i = 0; i < c.buttons.size(); ++i) {
      ASSERT_TRUE(dialog.buttons[i].button);
      EXPECT_EQ(ChildOrigin(dialog, dialog.buttons[i].button->window), c.buttons[i]) << i;
      EXPECT_EQ(platform::GetWindowRect(dialog.buttons[i].button->window).Width(), 48);
    }
    EXPECT_FALSE(dialog.buttons[c.buttons.size()].button);
    ASSERT_TRUE(dialog.caption);
    platform::Rect strip = platform::GetWindowRect(dialog.caption->window);
    EXPECT_EQ(ChildOrigin(dialog, dialog.caption->window), (platform::Point{3, 3}));
    // The strip lies inside the three bevel rings on both sides, so a 192 wide box has one of 192
    // - 6 = 186.
    EXPECT_EQ(strip.Width(), c.width - 6);
    EXPECT_EQ(strip.Height(), 16);
  });
}

// The text places work out at 6.5 pixels a Shift JIS byte: 16 bytes take 104, and (192 - 104) / 2
// = 44. Forty bytes take 260, and 12 on both sides makes the 284 wide box. One 48 wide button sits
// at (192 - 48) / 2 = 72. Two buttons start 72 apart and span 120, so they begin at (192 - 120) /
// 2 = 36, or (284 - 120) / 2 = 82. The button row stays 38 above the bottom edge: 96 - 38 = 58 and
// 103 - 38 = 65.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxGeometryTest,
    ::testing::Values(
        BoxCase{"Saved", "セーブしました。", false, 192, 96, 44, {{72, 58}}},
        BoxCase{"StartOver", "始めからやり直しますか？", true, 192, 96, 18, {{36, 58}, {108, 58}}},
        BoxCase{"TwoLines", "一行目\n二行目", false, 192, 103, 77, {{72, 65}}},
        BoxCase{"WideQuestion",
                "0123456789012345678901234567890123456789",
                true,
                284,
                96,
                12,
                {{82, 58}, {154, 58}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(DialogTest, ABoxHoldsOneMessage) {
  DialogWindow dialog;
  ASSERT_TRUE(dialog.Setup(game->mainWindow, kDialogTemplateId, nullptr, DialogMode::Message,
                           TextWeight::Bold));
  EXPECT_TRUE(dialog.AddText("first", 0, 0, 1, 2, 12, TextWeight::Normal));
  // The refused text has two rows and would have made the box taller, so the height of 96 below
  // shows that it left no trace on the layout either.
  EXPECT_FALSE(
      dialog.AddText("second\nlonger line of text here", 0, 0, 1, 2, 12, TextWeight::Normal));
  EXPECT_STREQ(dialog.texts[0].text.get(), "first");
  EXPECT_FALSE(dialog.texts[1].text);
  EXPECT_EQ(dialog.height, 96);
  EXPECT_FALSE(dialog.AddText(nullptr, 0, 0, 1, 2, 12, TextWeight::Normal));
}

// A text of 300 rows meets 256 slots. AddText still reports success, the last slot is filled at
// its natural place, 31 + 14 x 255 = 3601, and the height stops at 480 although the rows run far
// past it.
TEST_F(DialogTest, LinesPastTheLastSlotAreDropped) {
  std::string text;
  for (int i = 0; i < 300; ++i) text += "a\n";
  DialogWindow dialog;
  ASSERT_TRUE(dialog.Setup(game->mainWindow, kDialogTemplateId, nullptr, DialogMode::Question,
                           TextWeight::Bold));
  EXPECT_TRUE(dialog.AddText(text.c_str(), 0, 0, 1, 2, 12, TextWeight::Normal));
  EXPECT_TRUE(dialog.texts[255].text);
  EXPECT_EQ(dialog.texts[255].y, 31 + 14 * 255);
  EXPECT_EQ(dialog.height, 480);
}

// TakeArchive makes the dialog the owner of the open file, so the file has to be closed by the
// destructor even when Run is never called. The inner block exists to end the dialog's life before
// the second count.
TEST_F(DialogTest, ADialogNeverShownClosesTheArchivesHandedToIt) {
  int filesBefore = OpenFileCount();
  {
    DialogWindow dialog;
    platform::Rect rect{0, 0, 100, 100};
    ASSERT_TRUE(dialog.Setup(game->mainWindow, kDialogTemplateId, &rect, DialogMode::Layout,
                             TextWeight::Normal));
    // The e in the mode is the C library's close-on-exec flag.
    dialog.TakeArchive(DialogArchive::Frame, ArchiveFile(std::fopen("Frame.pm", "rbe")));
    ASSERT_TRUE(dialog.AddImage(DialogArchive::Frame, static_cast<int>(loaded->letterImage), 0, 0));
    ASSERT_TRUE(
        dialog.AddButton(kDialogOk, ButtonPlacement::Centre, platform::Rect{0, 0, 48, 32},
                         "BtnOKWnd", DialogArchive::Frame,
                         ButtonLooks{static_cast<std::int32_t>(loaded->okButtonImages[0]),
                                     static_cast<std::int32_t>(loaded->okButtonImages[1])}));
    // One more file than before: adding the image and the button opened no further handle.
    EXPECT_EQ(OpenFileCount(), filesBefore + 1);
  }
  EXPECT_EQ(OpenFileCount(), filesBefore);
}

TEST_F(DialogTest, LayoutTextsWithAndWithoutShadow) {
  const platform::Colour red = platform::MakeColour(255, 0, 0);
  const platform::Colour green = platform::MakeColour(0, 255, 0);
  // Counts exact matches of one colour. The right and bottom edges are left out, so areas that
  // touch do not share pixels.
  auto countColour = [](const platform::Surface& pixels, platform::Rect area, platform::Colour c) {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) n += pixels.PixelAt(x, y) == c;
    }
    return n;
  };
  DialogWindow dialog;
  platform::Rect rect{0, 0, 200, 120};
  ASSERT_TRUE(dialog.Setup(game->mainWindow, kDialogTemplateId, &rect, DialogMode::Layout,
                           TextWeight::Normal));
  ASSERT_TRUE(dialog.AddText(Sjis("■■"), 20, 30, red, green, 16, TextWeight::Bold));
  ASSERT_TRUE(dialog.AddText(Sjis("■■"), 20, 70, red, kNoShadow, 12, TextWeight::Normal));
  RunShown(
      [&] { return dialog.Run(); },
      [&](DialogWindow& shown) {
        platform::Surface pixels = desktop.WindowPixels(shown.window);
        // The two areas do not meet (rows 25 to 54 and 65 to 94), so ink from one text cannot be
        // counted for the other. The limits below are loose because the exact shapes depend on the
        // font.
        platform::Rect shadowed{10, 25, 80, 55};
        platform::Rect plain{10, 65, 80, 95};
        EXPECT_GT(countColour(pixels, shadowed, red), 20);
        EXPECT_GT(countColour(pixels, shadowed, green), 0);
        EXPECT_GT(countColour(pixels, plain, red), 20);
        EXPECT_EQ(countColour(pixels, plain, green), 0);
        // Each text in its own height: the 16-pixel one covers more rows.
        auto inkRows = [&](platform::Rect area) {
          int rows = 0;
          for (int y = area.top; y < area.bottom; ++y) {
            // Looks at a strip one pixel high; the comparison adds 1 when the row holds any red at
            // all.
            rows += countColour(pixels, platform::Rect{area.left, y, area.right, y + 1}, red) > 0;
          }
          return rows;
        };
        EXPECT_GT(inkRows(shadowed), inkRows(plain));
      });
}

// The same dialog is set up three times. A refused Setup does not spoil the object, and a later
// rectangle replaces an earlier one. A corner at 0, 0 is read as a wish to be centred, so it does
// not pin the dialog to the top left of the screen.
TEST_F(DialogTest, LayoutNeedsARectangleAndAZeroCornerCentres) {
  DialogWindow dialog;
  EXPECT_FALSE(dialog.Setup(game->mainWindow, kDialogTemplateId, nullptr, DialogMode::Layout,
                            TextWeight::Normal));
  platform::Rect placed{10, 20, 110, 120};
  EXPECT_TRUE(dialog.Setup(game->mainWindow, kDialogTemplateId, &placed, DialogMode::Layout,
                           TextWeight::Normal));
  EXPECT_EQ(dialog.centre, 0);
  EXPECT_EQ(dialog.width, 100);
  platform::Rect corner{0, 0, 50, 60};
  ASSERT_TRUE(dialog.Setup(game->mainWindow, kDialogTemplateId, &corner, DialogMode::Layout,
                           TextWeight::Normal));
  EXPECT_EQ(dialog.centre, 1);
}

TEST_F(DialogTest, OnlyOkYesAndNoEndADialog) {
  for (int command : {kDialogOk, kDialogYes, kDialogNo}) {
    // These two commands are handled before the next action runs, so finding the dialog still open
    // there shows that they were ignored.
    desktop.WhenIdle([&] {
      // Cancel (Escape's command) and an unknown command change nothing.
      platform::PostMessage(TopDialog().window, platform::MessageKind::Command, 2, 0);
      platform::PostMessage(TopDialog().window, platform::MessageKind::Command, 300, 0);
    });
    desktop.WhenIdle([&] {
      ASSERT_EQ(dialogRecords->openDialogs.size(), 1u);
      platform::PostMessage(TopDialog().window, platform::MessageKind::Command,
                            static_cast<std::uintptr_t>(command), 0);
    });
    // The result is the command itself. OK ends a question too, although a question box has just
    // the Yes and No buttons.
    EXPECT_EQ(AskYesNo(Sjis("はい？"), appTitle), command);
    EXPECT_TRUE(dialogRecords->openDialogs.empty());
  }
}

// A question takes Return as its default answer, Yes, and ignores Escape; a
// message box ends on either with OK.
TEST_F(DialogTest, KeysAnswerAsAQuestionBoxDoes) {
  struct Case {
    const char* name;
    bool question;
    std::vector<std::uintptr_t> keys;  // the last one must end the box
    int expected;
  };
  const Case cases[] = {
      {"question, Return", true, {platform::key::kReturn}, kDialogYes},
      {"question, Escape then Return",
       true,
       {platform::key::kEscape, platform::key::kReturn},
       kDialogYes},
      {"message, Return", false, {platform::key::kReturn}, kDialogOk},
      {"message, Escape", false, {platform::key::kEscape}, kDialogOk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::uintptr_t key : c.keys) {
      // One action per key, so a key is fully handled before the next is sent. The key is captured
      // by value because the loop variable is gone by the time the action runs.
      desktop.WhenIdle([&desktop = desktop, key] {
        ASSERT_EQ(dialogRecords->openDialogs.size(), 1u)
            << "a key before the last one ended the box";
        platform::SetActiveWindow(
            dialogRecords->openDialogs.front().window);  // as a fresh desktop does
        desktop.InjectKey(key);
      });
    }
    const char* text = Sjis("はい？");
    EXPECT_EQ(c.question ? AskYesNo(text, appTitle) : ShowMessage(text, appTitle), c.expected);
    // Had an earlier key ended the box, the actions for the later keys would still be waiting
    // here.
    EXPECT_EQ(desktop.PendingIdleActions(), 0u);
  }
}

// The frame skin changed under the running game: the buttons' pictures are
// gone, yet each button shows a plain face and still ends its box on a click.
TEST_F(DialogTest, ButtonsWithoutPicturesStillTakeClicks) {
  struct Case {
    const char* name;
    bool question;
    int slot;
    int expected;
  };
  const Case cases[] = {
      {"OK", false, 0, kDialogOk},
      {"Yes", true, 0, kDialogYes},
      {"No", true, 1, kDialogNo},
  };
  // Done after the fixture has loaded the skin. The file still exists, so the box opens instead of
  // giving the missing file message, but no button picture can be read from it.
  std::filesystem::resize_file(kFrameSkinName, 16);  // only the start of the header is left
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    desktop.WhenIdle([&] {
      const DialogWindow& dialog = TopDialog();
      const DialogButton& slot = dialog.buttons[c.slot];
      // A zero colour handle means that no picture was loaded.
      ASSERT_EQ(slot.button->normalImage.colour, 0u);
      // A raised grey face, not black; clicked near its corner, which a shape
      // taken from a picture would have cut away.
      platform::Surface shown = desktop.WindowPixels(dialog.window);
      // The face is drawn raised: a white edge at its top left corner and grey inside.
      EXPECT_EQ(shown.PixelAt(slot.x, slot.y), platform::MakeColour(255, 255, 255));
      EXPECT_EQ(shown.PixelAt(slot.x + 2, slot.y + slot.height - 3),
                platform::MakeColour(192, 192, 192));
      desktop.InjectClick(OnScreen(dialog, slot.x + 2, slot.y + slot.height - 2));
    });
    const char* text = Sjis("セーブしますか？");
    EXPECT_EQ(c.question ? AskYesNo(text, appTitle) : ShowMessage(text, appTitle), c.expected);
    EXPECT_TRUE(dialogRecords->openDialogs.empty());
  }
}

// Mouse capture tells whether a drag is on. A press on row 20 must not take it, a press on row 19
// must, and the release gives it back. The steps are separate actions because injected input is
// handled after the action that sent it returns.
TEST_F(DialogTest, CaptionBandEndsAtRow19) {
  platform::Point start;
  desktop.WhenIdle([&] {
    desktop.InjectMouseButton(OnScreen(TopDialog(), 50, 20), platform::MouseButton::Left, true);
  });
  desktop.WhenIdle([&] {
    EXPECT_EQ(platform::GetCapture(), 0u);
    desktop.InjectMouseButton(OnScreen(TopDialog(), 50, 20), platform::MouseButton::Left, false);
    start = platform::Point{TopDialog().x, TopDialog().y};
    desktop.InjectMouseButton(OnScreen(TopDialog(), 50, 19), platform::MouseButton::Left, true);
  });
  desktop.WhenIdle([&] {
    EXPECT_EQ(platform::GetCapture(), TopDialog().window);
    // The grip was at (50, 19) in the dialog, so a pointer at start + (80, 59) moves the window by
    // (30, 40).
    desktop.InjectMouseMove(platform::Point{start.x + 80, start.y + 59});
  });
  desktop.WhenIdle([&] {
    platform::Rect r = platform::GetWindowRect(TopDialog().window);
    EXPECT_EQ(r.left, start.x + 30);
    EXPECT_EQ(r.top, start.y + 40);
    EXPECT_EQ(r.Width(), TopDialog().width);
    desktop.InjectMouseButton(platform::Point{start.x + 80, start.y + 59},
                              platform::MouseButton::Left, false);
  });
  desktop.WhenIdle([&] {
    EXPECT_EQ(platform::GetCapture(), 0u);
    platform::PostMessage(TopDialog().window, platform::MessageKind::Command, kDialogOk, 0);
  });
  EXPECT_EQ(ShowMessage(Sjis("動かしてね"), appTitle), kDialogOk);
}

TEST_F(DialogTest, OneHoverLookAtATime) {
  // Looks the button up when called, not when defined, because the dialog does not exist until
  // AskYesNo has opened it.
  auto buttonCentre = [&](int slot) {
    const DialogButton& b = TopDialog().buttons[slot];
    return OnScreen(TopDialog(), b.x + b.width / 2, b.y + b.height / 2);
  };
  desktop.WhenIdle([&] { desktop.InjectMouseMove(buttonCentre(0)); });
  desktop.WhenIdle([&] {
    EXPECT_EQ(TopDialog().buttons[0].button->hover, 1);
    desktop.InjectMouseMove(buttonCentre(1));
  });
  desktop.WhenIdle([&] {
    EXPECT_EQ(TopDialog().buttons[0].button->hover, 0);
    EXPECT_EQ(TopDialog().buttons[1].button->hover, 1);
    // Bare background, below the caption band and left of the first button, so neither button
    // should keep its hover look.
    desktop.InjectMouseMove(OnScreen(TopDialog(), 10, 40));
  });
  desktop.WhenIdle([&] {
    EXPECT_EQ(TopDialog().buttons[1].button->hover, 0);
    desktop.InjectClick(buttonCentre(1));
  });
  EXPECT_EQ(AskYesNo(Sjis("どっち？"), appTitle), kDialogNo);
}

TEST_F(DialogTest, BevelRingsFromTheBackgroundColour) {
  // Background (100, 150, 200): light rings +40, +80, +120 and dark rings
  // -120, -80, -40, each channel clamped to 0..255.
  RunShown([] { return ShowMessage(Sjis("枠"), appTitle); },
           [&](DialogWindow& dialog) {
             platform::Surface pixels = desktop.WindowPixels(dialog.window);
             int right = dialog.width - 1;
             int bottom = dialog.height - 1;
             using platform::MakeColour;
             // The corners that a light and a dark edge share: the top right one is light, and the
             // bottom left one, checked further down, is dark.
             EXPECT_EQ(pixels.PixelAt(right, 0), MakeColour(140, 190, 240));
             EXPECT_EQ(pixels.PixelAt(0, 50), MakeColour(140, 190, 240));
             // Blue would be 200 + 80 = 280 and stops at 255.
             EXPECT_EQ(pixels.PixelAt(1, 50), MakeColour(180, 230, 255));
             EXPECT_EQ(pixels.PixelAt(2, 50), MakeColour(220, 255, 255));
             // Red would be 100 - 120 = -20 and stops at 0.
             EXPECT_EQ(pixels.PixelAt(0, bottom), MakeColour(0, 30, 80));
             EXPECT_EQ(pixels.PixelAt(right, 50), MakeColour(0, 30, 80));
             EXPECT_EQ(pixels.PixelAt(right - 1, 50), MakeColour(20, 70, 120));
             EXPECT_EQ(pixels.PixelAt(50, bottom - 2), MakeColour(60, 110, 160));
             // Three rings take columns 0 to 2, so column 3 is the first to show the tile.
             EXPECT_EQ(pixels.PixelAt(3, 50), kTileColour);
           });
}

// SetBackground refuses the empty sprite, and the colour passed with it is not used: the rings are
// worked out from black. The light ones come to 40, 80 and 120, and the dark ones would fall below
// zero and stay black. The dialog still opens and can be ended.
TEST_F(DialogTest, WithoutATileTheDialogIsBlackInGreyRings) {
  DialogWindow dialog;
  platform::Rect rect{0, 0, 100, 80};
  ASSERT_TRUE(dialog.Setup(game->mainWindow, kDialogTemplateId, &rect, DialogMode::Layout,
                           TextWeight::Normal));
  Sprite noTile;
  EXPECT_FALSE(dialog.SetBackground(noTile, platform::MakeColour(100, 150, 200)));
  RunShown([&] { return dialog.Run(); },
           [&](DialogWindow& shown) {
             platform::Surface pixels = desktop.WindowPixels(shown.window);
             EXPECT_EQ(pixels.PixelAt(99, 0), platform::MakeColour(40, 40, 40));
             EXPECT_EQ(pixels.PixelAt(1, 40), platform::MakeColour(80, 80, 80));
             EXPECT_EQ(pixels.PixelAt(2, 40), platform::MakeColour(120, 120, 120));
             EXPECT_EQ(pixels.PixelAt(99, 79), 0u);
             EXPECT_EQ(pixels.PixelAt(97, 40), 0u);
             EXPECT_EQ(pixels.PixelAt(50, 40), 0u);
           });
}

// Unlike a missing tile, one with a picture but no width or no height is accepted. The two sizes
// are tried apart because tiling by a step of zero would never move on in that direction; that
// RunShown returns at all is what shows that painting ends.
TEST_F(DialogTest, ATileWithoutSizeLeavesTheBackgroundBlackAndPaintingEnds) {
  for (platform::Point size : {platform::Point{0, 8}, platform::Point{8, 0}}) {
    // A copy, so changing its size leaves the loaded skin as it was.
    Sprite tile = loaded->dialogTile;
    tile.width = size.x;
    tile.height = size.y;
    DialogWindow dialog;
    platform::Rect rect{0, 0, 100, 80};
    ASSERT_TRUE(dialog.Setup(game->mainWindow, kDialogTemplateId, &rect, DialogMode::Layout,
                             TextWeight::Normal));
    ASSERT_TRUE(dialog.SetBackground(tile, platform::MakeColour(100, 150, 200)));
    RunShown([&] { return dialog.Run(); },
             [&](DialogWindow& shown) {
               EXPECT_EQ(desktop.WindowPixels(shown.window).PixelAt(50, 40), 0u);
             });
  }
}

// The main window's procedure for the nesting test: its first tick asks a
// question on top of the open message.
int ticks = 0;
// Kept outside the procedure because a window procedure is a plain function and cannot capture the
// test's variables.
int questionResult = 0;
// The count goes up before the question opens. AskYesNo runs its own message loop, so further
// ticks enter this procedure again while the first call is still waiting; they find a count above
// 1 and open no second question.
std::intptr_t TickingMainProc(platform::WindowHandle w, platform::MessageKind kind,
                              std::uintptr_t wParam, std::intptr_t lParam) {
  if (kind == platform::MessageKind::Timer && ++ticks == 1) {
    questionResult = AskYesNo(Sjis("もうひとつ？"), appTitle);
  }
  return platform::DefaultWindowProc(w, kind, wParam, lParam);
}

// Two message loops are nested here. The first action starts the timer under the open message, and
// its first tick opens the question. The next two actions then run inside the question's loop, and
// the last one runs in the message's loop again once Yes has closed the question.
TEST_F(DialogTest, AQuestionOpensOverAnOpenDialogWhileTheGameTicks) {
  // These outlive a single test run, so they are reset in case the test is repeated in one
  // process.
  ticks = 0;
  questionResult = 0;
  platform::RegisterWindowClass("TickingMainWnd", 0, TickingMainProc);
  // Takes the place of the fixture's main window, so the dialogs opened from here on get this one
  // as their owner.
  game->mainWindow = platform::CreateWindow("TickingMainWnd", "main",
                                            platform::style::kPopup | platform::style::kVisible, 0,
                                            0, 200, 200, 0, nullptr);
  desktop.WhenIdle([&] {
    platform::SetTimer(game->mainWindow, 100, 200);
    desktop.LetTimePass(200);
  });
  int ticksUnderQuestion = 0;
  desktop.WhenIdle([&] {
    // The views run from the bottom dialog to the top one, so the message comes first.
    std::vector<OpenDialogView> views = ViewOpenDialogs();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(platform::FromShiftJis(views[0].texts[0]), "下のメッセージ");
    EXPECT_EQ(views[0].buttonClasses, (std::vector<std::string>{"BtnOKWnd"}));
    EXPECT_EQ(platform::FromShiftJis(views[1].caption), "リカのぽむる");
    EXPECT_EQ(views[1].buttonClasses, (std::vector<std::string>{"BtnYesWnd", "BtnNoWnd"}));
    ticksUnderQuestion = ticks;
    desktop.LetTimePass(600);
  });
  desktop.WhenIdle([&] {
    // The timer fires every 200 ms, so 600 ms under the question brings three more ticks: the main
    // window goes on running behind two open dialogs.
    EXPECT_EQ(ticks, ticksUnderQuestion + 3);
    platform::PostMessage(TopDialog().window, platform::MessageKind::Command, kDialogYes, 0);
  });
  desktop.WhenIdle([&] {
    ASSERT_EQ(dialogRecords->openDialogs.size(), 1u);
    platform::KillTimer(game->mainWindow, 100);
    platform::PostMessage(TopDialog().window, platform::MessageKind::Command, kDialogOk, 0);
  });
  EXPECT_EQ(ShowMessage(Sjis("下のメッセージ"), appTitle), kDialogOk);
  EXPECT_EQ(questionResult, kDialogYes);
  EXPECT_TRUE(dialogRecords->openDialogs.empty());
}

}  // namespace
}  // namespace dialogs_test
