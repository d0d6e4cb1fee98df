// A launcher's startup id: the first window shown carries it and ends the
// start with a "remove" message to the root; a start that shows nothing
// ends it when the program ends.
#include <cstdlib>
#include <string>
#include <vector>

#include "DesktopFixture.h"
#include "platform/x11/StartupNotice.h"

// Last: Xlib's macros would clash with the names above.
#include "WindowProperty.h"

namespace platform::testing {
namespace {

TEST(StartupMessage, QuotesTheIdAndCutsItIntoZeroEndedPieces) {
  struct Case {
    const char* id;
    std::string message;
    std::size_t pieces;
  };
  const Case cases[] = {
      {"pomuru_TIME42", R"(remove: ID="pomuru_TIME42")", 2},
      {R"(a"b\c)", R"(remove: ID="a\"b\\c")", 2},
      // Nineteen characters and the zero fill one piece exactly; one more
      // takes a piece of zeros.
      {"123456", R"(remove: ID="123456")", 1},
      {"1234567", R"(remove: ID="1234567")", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(StartupRemoveMessage(c.id), c.message);
    const auto pieces = StartupMessagePieces(c.message);
    ASSERT_EQ(pieces.size(), c.pieces);
    std::string joined;
    for (const auto& piece : pieces) joined.append(piece.data(), piece.size());
    EXPECT_EQ(joined.substr(0, c.message.size()), c.message);
    EXPECT_EQ(joined.find_first_not_of('\0', c.message.size()), std::string::npos);
  }
}

constexpr const char* kStartupId = R"(menu "pet"_TIME1234)";

class StartupNoticeTest : public DesktopTest {
 protected:
  void SetUp() override {
    setenv("DESKTOP_STARTUP_ID", kStartupId, 1);
    DesktopTest::SetUp();
    unsetenv("DESKTOP_STARTUP_ID");
    if (IsSkipped() || HasFatalFailure()) return;
    XSelectInput(X(), DefaultRootWindow(X()), PropertyChangeMask);
    XSync(X(), False);
  }
  void TearDown() override {
    unsetenv("DESKTOP_STARTUP_ID");
    DesktopTest::TearDown();
  }

  Display* X() const { return display_.Connection(); }
  // Every startup message the root has seen so far, each as its text.
  std::vector<std::string> Messages() {
    const Atom begin = XInternAtom(X(), "_NET_STARTUP_INFO_BEGIN", False);
    const Atom more = XInternAtom(X(), "_NET_STARTUP_INFO", False);
    XSync(X(), False);
    XEvent event{};
    while (XCheckTypedEvent(X(), ClientMessage, &event)) {
      const XClientMessageEvent& piece = event.xclient;
      if (piece.message_type == begin) texts_.emplace_back();
      if ((piece.message_type == begin || piece.message_type == more) && !texts_.empty()) {
        texts_.back().append(piece.data.b, sizeof piece.data.b);
      }
    }
    std::vector<std::string> messages;
    for (const std::string& text : texts_) messages.push_back(text.substr(0, text.find('\0')));
    return messages;
  }
  std::string StartupIdOf(unsigned long window) {
    const std::vector<unsigned long> bytes =
        xproperty::Items(X(), window, "_NET_STARTUP_ID", XInternAtom(X(), "UTF8_STRING", False));
    return std::string(bytes.begin(), bytes.end());
  }

  std::vector<std::string> texts_;
};

const std::vector<std::string> kRemoved = {R"(remove: ID="menu \"pet\"_TIME1234")"};

TEST_F(StartupNoticeTest, TheFirstWindowShownCarriesTheIdAndEndsTheStart) {
  ASSERT_EQ(RegisterWindowClass("StartupWnd", 0, DefaultWindowProc), 1);
  const WindowHandle first = CreateWindow("StartupWnd", "first", 0, 10, 10, 50, 40, 0, nullptr);
  const WindowHandle later = CreateWindow("StartupWnd", "later", 0, 90, 10, 50, 40, 0, nullptr);
  EXPECT_TRUE(Messages().empty()) << "ended before anything showed";
  ShowWindow(first, ShowCommand::Show);
  ASSERT_TRUE(RunUntil([&] { return !Messages().empty(); }));
  ShowWindow(later, ShowCommand::Show);
  ASSERT_TRUE(RunUntil([&] { return display_.IsShown(display_.WindowTitled("later")); }));
  EXPECT_EQ(Messages(), kRemoved) << "the start ends once";
  EXPECT_EQ(StartupIdOf(display_.WindowTitled("first")), kStartupId);
  EXPECT_EQ(StartupIdOf(display_.WindowTitled("later")), "");
}

TEST_F(StartupNoticeTest, AStartThatShowsNothingEndsWithTheProgram) {
  EXPECT_TRUE(Messages().empty());
  SetBackend(nullptr);
  backend_.reset();
  // All of it, though the connection it came on has ended.
  EXPECT_EQ(Messages(), kRemoved);
}

}  // namespace
}  // namespace platform::testing
