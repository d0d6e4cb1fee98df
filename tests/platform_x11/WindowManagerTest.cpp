// What a window manager reads from our top-level windows, and what the
// desktop tells them: close requests, moves, the keyboard focus, iconic
// state. The test's own connection plays the window manager's part.
#include <unistd.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DesktopFixture.h"
#include "platform/window/Painting.h"
#include "platform/text/ShiftJis.h"

// Last: Xlib's macros would clash with the names above.
#include "WindowProperty.h"
#include <X11/Xatom.h>

namespace platform::testing {
namespace {

// The two titles cover both encodings of WM_NAME: this one needs compound text, the ASCII one
// below stays a plain STRING.
constexpr const char* kMainTitle = "リカのぽむる";
constexpr const char* kDialogTitle = "Pomuru";
// Left, top, right, bottom: the window is 100 wide and 80 high, the size that the move test
// expects to be kept.
constexpr Rect kMainRect{40, 30, 140, 110};

// One list for the whole process, because the window procedure is a plain function without access
// to the fixture. Whatever a test leaves in it stays until the next Commands().clear().
std::vector<SystemCommand>& Commands() {
  static std::vector<SystemCommand> commands;
  return commands;
}

// Records each system command before anything acts on it. Close stops here, so the window outlives
// the request; the other commands go on to the default procedure.
std::intptr_t RecordingProc(WindowHandle window, MessageKind kind, std::uintptr_t wParam,
                            std::intptr_t lParam) {
  if (kind == MessageKind::Paint) {
    DrawingContext dc = BeginPaint(window);
    dc.FillRect(GetClientRect(window), MakeColour(0, 0, 255));
    EndPaint(window);
    return 0;
  }
  if (kind == MessageKind::SystemCommand) {
    Commands().push_back(static_cast<SystemCommand>(wParam));
    // Closing is the test's to decide.
    if (static_cast<SystemCommand>(wParam) == SystemCommand::Close) return 0;
  }
  return DefaultWindowProc(window, kind, wParam, lParam);
}

class WindowManagerTest : public DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function, so without this
    // check the code below would go on without a working desktop.
    if (IsSkipped() || HasFatalFailure()) return;
    Commands().clear();
    ASSERT_EQ(RegisterWindowClass("WmTestWnd", 0, RecordingProc), 1);
    main_ = CreateWindow("WmTestWnd", ToShiftJis(kMainTitle), 0, kMainRect.left, kMainRect.top,
                         kMainRect.Width(), kMainRect.Height(), 0, nullptr);
    ShowWindow(main_, ShowCommand::Show);
    dialog_ =
        CreateWindow("WmTestWnd", kDialogTitle, style::kPopup, 300, 200, 60, 40, main_, nullptr);
    // Made topmost before it is first shown, so the wish has to appear in the window's
    // _NET_WM_STATE property, not as a message to a window manager.
    PlaceWindow(dialog_, ZPlace::TopMost, 0, 0, 0, 0, place::kNoMove | place::kNoSize);
    // Showing it without activation leaves main_ the active window, which the focus test waits for
    // at its start.
    ShowWindow(dialog_, ShowCommand::ShowNoActivate);
    ASSERT_TRUE(RunUntil([&] {
      mainX_ = display_.WindowTitled(kMainTitle);
      dialogX_ = display_.WindowTitled(kDialogTitle);
      return display_.IsShown(mainX_) && display_.IsShown(dialogX_);
    })) << "the windows never showed";
  }

  Display* X() const { return display_.Connection(); }
  Atom AtomNamed(const char* name) const { return XInternAtom(X(), name, False); }
  std::string AtomName(unsigned long atom) const {
    char* name = XGetAtomName(X(), atom);
    std::string result = name != nullptr ? name : "";
    if (name != nullptr) XFree(name);
    return result;
  }
  // The property's type and its items.
  std::pair<std::string, std::vector<unsigned long>> Property(::Window window,
                                                              const char* name) const {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long rest = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(X(), window, AtomNamed(name), 0, 1 << 16, False, AnyPropertyType, &type,
                       &format, &count, &rest, &data);
    std::pair<std::string, std::vector<unsigned long>> result{type != None ? AtomName(type) : "",
                                                              {}};
    if (data != nullptr) {
      XFree(data);
      result.second = xproperty::Items(X(), window, name, type);
    }
    return result;
  }
  std::vector<std::string> AtomList(::Window window, const char* name) const {
    std::vector<std::string> names;
    for (unsigned long atom : Property(window, name).second) names.push_back(AtomName(atom));
    return names;
  }
  ::Window FocusedX() const {
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(X(), &focus, &revert);
    return focus;
  }
  void SendToWindow(::Window window, XEvent& event, long mask) {
    XSendEvent(X(), window, False, mask, &event);
    XSync(X(), False);
  }

  WindowHandle main_ = 0;
  WindowHandle dialog_ = 0;
  unsigned long mainX_ = 0;
  unsigned long dialogX_ = 0;
};

std::vector<unsigned long> Bytes(const std::string& s) {
  std::vector<unsigned long> bytes;
  // Going through unsigned char keeps a byte such as 0xA5 at 165; a signed char would be extended
  // to a huge unsigned long and never match the property's items.
  for (char c : s) bytes.push_back(static_cast<unsigned char>(c));
  return bytes;
}

bool Holds(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

TEST_F(WindowManagerTest, EachWindowTellsItsTypeTitlesOwnerAndWishes) {
  struct Case {
    unsigned long window;
    const char* type;
    const char* oldTitleType;
    std::string oldTitle;
    unsigned long transientFor;
    bool above;
  };
  // The escape sequence (four bytes) selects JIS X 0208 for the high half; each of the six
  // characters then takes two bytes, so リ is A5 EA. A transientFor of 0 means that the property is
  // absent.
  const Case cases[] = {
      {mainX_, "_NET_WM_WINDOW_TYPE_NORMAL", "COMPOUND_TEXT",
       "\x1B$)B\xA5\xEA\xA5\xAB\xA4\xCE\xA4\xDD\xA4\xE0\xA4\xEB", 0, false},
      {dialogX_, "_NET_WM_WINDOW_TYPE_DIALOG", "STRING", "Pomuru", mainX_, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(AtomList(c.window, "_NET_WM_WINDOW_TYPE"), std::vector<std::string>{c.type});
    auto [oldType, oldTitle] = Property(c.window, "WM_NAME");
    EXPECT_EQ(oldType, c.oldTitleType);
    EXPECT_EQ(oldTitle, Bytes(c.oldTitle));
    EXPECT_EQ(Property(c.window, "_NET_WM_NAME").first, "UTF8_STRING");
    std::vector<unsigned long> owner = Property(c.window, "WM_TRANSIENT_FOR").second;
    EXPECT_EQ(owner.empty() ? 0ul : owner[0], c.transientFor);
    EXPECT_EQ(Holds(AtomList(c.window, "_NET_WM_STATE"), "_NET_WM_STATE_ABOVE"), c.above);
    // WM_CLASS holds two strings, each with its own terminator: 6 + 1 + 6 + 1 = 14 bytes. Without
    // the explicit length the std::string would end at the first null.
    EXPECT_EQ(Property(c.window, "WM_CLASS").second, Bytes(std::string("pomuru\0Pomuru\0", 14)));
    // The backend runs inside the test's process, so both share one process id.
    EXPECT_EQ(Property(c.window, "_NET_WM_PID").second,
              std::vector<unsigned long>{static_cast<unsigned long>(getpid())});
    char host[256] = {};
    // The buffer starts zeroed and its last byte is held back, so even a truncated host name stays
    // terminated.
    gethostname(host, sizeof host - 1);
    EXPECT_EQ(Property(c.window, "WM_CLIENT_MACHINE").second, Bytes(host));
    EXPECT_TRUE(Holds(AtomList(c.window, "WM_PROTOCOLS"), "WM_DELETE_WINDOW"));
    // No decorations: flags 2, decorations 0.
    EXPECT_EQ(Property(c.window, "_MOTIF_WM_HINTS").second,
              (std::vector<unsigned long>{2, 0, 0, 0, 0}));
  }
}

TEST_F(WindowManagerTest, DeleteWindowFromTheDesktopReachesTheWindowAsAClose) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = mainX_;
  event.xclient.message_type = AtomNamed("WM_PROTOCOLS");
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(AtomNamed("WM_DELETE_WINDOW"));
  // With an empty event mask the server delivers the event to the client that created the window,
  // whatever events that client selected.
  SendToWindow(mainX_, event, NoEventMask);
  ASSERT_TRUE(RunUntil([] { return !Commands().empty(); }));
  EXPECT_EQ(Commands(), std::vector<SystemCommand>{SystemCommand::Close});
  // RecordingProc keeps Close from the default procedure, so the window must still exist: the
  // desktop only asks, the program decides.
  EXPECT_TRUE(IsWindow(main_));
}

// A window manager moves the window itself (a real event, from the root
// here) or tells of a move of its frame (a synthetic event in root
// coordinates); the core's rectangle follows with its size.
TEST_F(WindowManagerTest, MovesByTheDesktopMoveTheCoresWindow) {
  XMoveWindow(X(), mainX_, 300, 200);
  XSync(X(), False);
  // The expected edges are the new corner plus the old size: 300 + 100 = 400 and 200 + 80 = 280.
  EXPECT_TRUE(RunUntil([&] {
    return GetWindowRect(main_) == Rect{300, 200, 400, 280};
  })) << GetWindowRect(main_).left
      << "," << GetWindowRect(main_).top;

  // The server's own window stays at 300, 200; only this event speaks of 500, 100. The core can
  // therefore reach the expected rectangle only by using the event's coordinates.
  XEvent event{};
  event.xconfigure.type = ConfigureNotify;
  event.xconfigure.event = mainX_;
  event.xconfigure.window = mainX_;
  event.xconfigure.x = 500;
  event.xconfigure.y = 100;
  event.xconfigure.width = kMainRect.Width();
  event.xconfigure.height = kMainRect.Height();
  SendToWindow(mainX_, event, StructureNotifyMask);
  EXPECT_TRUE(RunUntil([&] {
    return GetWindowRect(main_) == Rect{500, 100, 600, 180};
  })) << GetWindowRect(main_).left
      << "," << GetWindowRect(main_).top;
}

TEST_F(WindowManagerTest, TheKeyboardFocusActivatesTheWindowThatGetsIt) {
  // The backend hands the focus to the active window first.
  ASSERT_TRUE(RunUntil([&] {
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(X(), &focus, &revert);
    // Both must hold before the test moves the focus; otherwise the backend's own first focus
    // request could arrive later and undo the test's.
    return focus == mainX_ && GetActiveWindow() == main_;
  }));
  // With the focus on the root neither of our windows has it, so the core must end up with no
  // active window.
  XSetInputFocus(X(), DefaultRootWindow(X()), RevertToNone, CurrentTime);
  XSync(X(), False);
  EXPECT_TRUE(RunUntil([&] { return GetActiveWindow() == 0; }));
  XSetInputFocus(X(), dialogX_, RevertToNone, CurrentTime);
  XSync(X(), False);
  EXPECT_TRUE(RunUntil([&] { return GetActiveWindow() == dialog_; }));
}

// Without a window manager nobody would iconify the window, so it goes
// away by itself; a window manager's iconic state reaches the core.
TEST_F(WindowManagerTest, MinimisingHidesTheWindowAndTheDesktopsIconicStateIsHeard) {
  ShowWindow(main_, ShowCommand::Minimise);
  EXPECT_TRUE(RunUntil([&] { return !display_.IsShown(mainX_); }));
  ShowWindow(main_, ShowCommand::Restore);
  EXPECT_TRUE(RunUntil([&] { return display_.IsShown(mainX_); }));

  const Atom wmState = AtomNamed("WM_STATE");
  for (long state : {3L /* iconic */, 1L /* normal */}) {
    // Drops commands left from the previous state, so that the wait below ends only on one that
    // came after this change.
    Commands().clear();
    // Xlib takes items of format 32 as an array of long, even where long has 64 bits. The second
    // item is the icon window, here none.
    const long values[2] = {state, 0};
    XChangeProperty(X(), mainX_, wmState, wmState, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(values), 2);
    XSync(X(), False);
    ASSERT_TRUE(RunUntil([] { return !Commands().empty(); })) << "state " << state;
    EXPECT_EQ(Commands()[0], state == 3 ? SystemCommand::Minimise : SystemCommand::Restore);
    EXPECT_EQ(IsMinimised(main_), state == 3);
  }
}

// Once a window manager has a window, state changes are asked of it by
// client messages to the root, which any client listening there sees.
TEST_F(WindowManagerTest, StayOnTopAndIconicAreAskedOfTheWindowManagerOnceItHasTheWindow) {
  // WM_S0 is the selection by which a window manager claims screen 0. It must be owned before the
  // first act, or the backend would change the window itself instead of asking.
  display_.OwnSelection("WM_S0");  // as a window manager does
  // Requests to a window manager are sent to the root's substructure listeners; the sync puts this
  // selection in force before the first request goes out.
  XSelectInput(X(), DefaultRootWindow(X()), SubstructureNotifyMask);
  XSync(X(), False);
  struct Case {
    const char* what;
    std::function<void()> act;
    const char* messageType;
    std::vector<unsigned long> data;
  };
  const Case cases[] = {
      {"stay on top",
       [&] { PlaceWindow(main_, ZPlace::TopMost, 0, 0, 0, 0, place::kNoMove | place::kNoSize); },
       "_NET_WM_STATE",
       {1 /* add */, AtomNamed("_NET_WM_STATE_ABOVE")}},
      {"not on top",
       [&] { PlaceWindow(main_, ZPlace::NotTopMost, 0, 0, 0, 0, place::kNoMove | place::kNoSize); },
       "_NET_WM_STATE",
       {0 /* remove */, AtomNamed("_NET_WM_STATE_ABOVE")}},
      {"minimise",
       [&] { ShowWindow(main_, ShowCommand::Minimise); },
       "WM_CHANGE_STATE",
       {3 /* iconic */}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.act();
    XEvent event{};
    bool asked = RunUntil([&] {
      // Each call takes a message off the queue and leaves other event types there. The "add"
      // request is thus gone before the "remove" case, which has the same message type, starts to
      // look. The match stays in event for the checks below.
      while (XCheckTypedEvent(X(), ClientMessage, &event)) {
        if (event.xclient.window == mainX_ && AtomName(event.xclient.message_type) == c.messageType)
          return true;
      }
      return false;
    });
    ASSERT_TRUE(asked);
    // Compares only the leading items listed in the case, two for a state change and one for
    // minimising; further items in the message are ignored.
    for (std::size_t i = 0; i < c.data.size(); ++i) {
      EXPECT_EQ(static_cast<unsigned long>(event.xclient.data.l[i]), c.data[i]) << i;
    }
  }
  // The window manager decides; until then it stays shown.
  EXPECT_TRUE(display_.IsShown(mainX_));
}

// A manager that moves its frame tells the window a moment later (icewm),
// if ever; a click on it meanwhile (the save button's) knows the place the
// user sees.
TEST_F(WindowManagerTest, APressFindsTheWindowWhereTheManagerMovedIt) {
  constexpr Point kMoved{300, 200};
  ::Window frame = XCreateSimpleWindow(X(), DefaultRootWindow(X()), kMainRect.left, kMainRect.top,
                                       kMainRect.Width(), kMainRect.Height(), 0, 0, 0);
  XMapWindow(X(), frame);
  XReparentWindow(X(), mainX_, frame, 0, 0);
  XSync(X(), False);
  RunUntil([] { return false; }, 100);
  XMoveWindow(X(), frame, kMoved.x, kMoved.y);
  XSync(X(), False);
  RunUntil([] { return false; }, 100);
  ASSERT_EQ(GetWindowRect(main_).TopLeft(), kMainRect.TopLeft()) << "told of the move after all";
  display_.Click({kMoved.x + 10, kMoved.y + 10});
  EXPECT_TRUE(RunUntil([&] { return GetWindowRect(main_).TopLeft() == kMoved; }))
      << "at " << GetWindowRect(main_).left << "," << GetWindowRect(main_).top;
  XDestroyWindow(X(), frame);
}

// A manager that speaks EWMH but has no minimised state (i3 lists no
// minimise action) would ignore the ask: the window puts itself away as if
// withdrawn, a WithdrawnState left on it is no restore, and it comes back.
TEST_F(WindowManagerTest, WithoutAMinimisedStateTheWindowPutsItselfAway) {
  display_.OwnSelection("WM_S0");
  Atom supported[] = {AtomNamed("_NET_WM_STATE"), AtomNamed("_NET_WM_STATE_HIDDEN")};
  XChangeProperty(X(), DefaultRootWindow(X()), AtomNamed("_NET_SUPPORTED"), XA_ATOM, 32,
                  PropModeReplace, reinterpret_cast<unsigned char*>(supported), 2);
  XSelectInput(X(), DefaultRootWindow(X()), SubstructureNotifyMask);
  XSync(X(), False);
  ShowWindow(main_, ShowCommand::Minimise);
  bool withdrawn = RunUntil([&] {
    XEvent event{};
    while (XCheckTypedEvent(X(), UnmapNotify, &event)) {
      if (event.xunmap.window == mainX_ && event.xunmap.send_event) return true;
    }
    return false;
  });
  EXPECT_TRUE(withdrawn) << "no withdrawal notice for the manager";
  EXPECT_FALSE(display_.IsShown(mainX_));
  XEvent asked{};
  EXPECT_FALSE(XCheckTypedEvent(X(), ClientMessage, &asked) &&
               AtomName(asked.xclient.message_type) == "WM_CHANGE_STATE");

  const Atom wmState = AtomNamed("WM_STATE");
  const long left[2] = {0 /* withdrawn */, 0};
  XChangeProperty(X(), mainX_, wmState, wmState, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(left), 2);
  XSync(X(), False);
  RunUntil([] { return false; }, 100);
  EXPECT_TRUE(IsMinimised(main_));
  EXPECT_FALSE(display_.IsShown(mainX_));

  ShowWindow(main_, ShowCommand::Restore);
  EXPECT_TRUE(RunUntil([&] { return display_.IsShown(mainX_); }));
}

// Another program's active fullscreen window on the pinned window's monitor
// keeps it: the pinned window trades "above" for "below" (mutter stacks a
// fullscreen window with the normal ones), and back once that window is no
// longer active.
TEST_F(WindowManagerTest, APinnedWindowStepsBelowAnActiveFullscreenWindow) {
  display_.OwnSelection("WM_S0");
  XSelectInput(X(), DefaultRootWindow(X()), SubstructureNotifyMask);
  ::Window player = XCreateSimpleWindow(X(), DefaultRootWindow(X()), 0, 0, 1024, 768, 0, 0, 0);
  Atom fullscreen = AtomNamed("_NET_WM_STATE_FULLSCREEN");
  XChangeProperty(X(), player, AtomNamed("_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&fullscreen), 1);
  XMapWindow(X(), player);
  auto makeActive = [&](::Window window) {
    XChangeProperty(X(), DefaultRootWindow(X()), AtomNamed("_NET_ACTIVE_WINDOW"), XA_WINDOW, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(&window), 1);
    XSync(X(), False);
  };
  // The pinned window's next two state asks, in order: "+ABOVE" to add,
  // "-ABOVE" to remove.
  auto nextTwoAsks = [&] {
    std::vector<std::string> asks;
    RunUntil([&] {
      XEvent event{};
      while (XCheckTypedEvent(X(), ClientMessage, &event)) {
        if (event.xclient.window != dialogX_ ||
            AtomName(event.xclient.message_type) != "_NET_WM_STATE") {
          continue;
        }
        const std::string state = AtomName(static_cast<Atom>(event.xclient.data.l[1]));
        // Appended, not added: GCC 12 at -O3 sees a false -Wrestrict in operator+.
        std::string ask = event.xclient.data.l[0] == 1 ? "+" : "-";
        ask.append(state, std::string("_NET_WM_STATE_").size());
        asks.push_back(ask);
      }
      return asks.size() >= 2;
    });
    return asks;
  };
  makeActive(player);
  EXPECT_EQ(nextTwoAsks(), (std::vector<std::string>{"-ABOVE", "+BELOW"}));
  makeActive(mainX_);
  EXPECT_EQ(nextTwoAsks(), (std::vector<std::string>{"-BELOW", "+ABOVE"}));
  XDestroyWindow(X(), player);
}

// The test's connection as a window manager that maps the main window
// `offset` from where it asked, first saying (by a synthetic
// ConfigureNotify, as ICCCM has it) that the window is where it asked when
// `saysPlaced`, and grants every move asked of it.
class MappingManager {
 public:
  MappingManager(Display* x, ::Window window, Rect asked, Point offset, bool saysPlaced)
      : x_(x), window_(window), asked_(asked), offset_(offset), saysPlaced_(saysPlaced) {}
  int MovesAsked() const { return movesAsked_; }
  void Manage() {
    while (XPending(x_) > 0) {
      XEvent event;
      XNextEvent(x_, &event);
      if (event.type == MapRequest && event.xmaprequest.window == window_) {
        if (saysPlaced_) TellPlace();
        XMoveWindow(x_, window_, asked_.left + offset_.x, asked_.top + offset_.y);
        XMapWindow(x_, window_);
      } else if (event.type == ConfigureRequest && event.xconfigurerequest.window == window_) {
        const XConfigureRequestEvent& asked = event.xconfigurerequest;
        if ((asked.value_mask & (CWX | CWY)) != 0) ++movesAsked_;
        XWindowChanges changes{asked.x, asked.y, asked.width, asked.height, 0, asked.above,
                               asked.detail};
        XConfigureWindow(x_, window_, asked.value_mask & (CWX | CWY | CWWidth | CWHeight),
                         &changes);
      }
    }
    XSync(x_, False);
  }

 private:
  void TellPlace() {
    XEvent notice{};
    notice.xconfigure.type = ConfigureNotify;
    notice.xconfigure.event = window_;
    notice.xconfigure.window = window_;
    notice.xconfigure.x = asked_.left;
    notice.xconfigure.y = asked_.top;
    notice.xconfigure.width = asked_.Width();
    notice.xconfigure.height = asked_.Height();
    XSendEvent(x_, window_, False, StructureNotifyMask, &notice);
  }

  Display* x_;
  ::Window window_;
  Rect asked_;
  Point offset_;
  bool saysPlaced_;
  int movesAsked_ = 0;
};

// A window manager that maps a new window elsewhere than it asked (i3 leaves
// room for a title bar it does not draw) is asked once to put it back; a
// later move of the manager's own is the user's and is followed. One that
// said it put the window where asked (icewm, its frame still being set up)
// is believed: a move back could undo the user's first move.
TEST_F(WindowManagerTest, ANewWindowPutElsewhereIsMovedBackOnce) {
  constexpr Point kOffset{2, 20};
  constexpr Point kUsersPlace{300, 200};
  ShowWindow(main_, ShowCommand::Hide);
  ASSERT_TRUE(RunUntil([&] { return !display_.IsShown(mainX_); }));
  display_.OwnSelection("WM_S0");
  XSelectInput(X(), DefaultRootWindow(X()), SubstructureRedirectMask | SubstructureNotifyMask);
  XSync(X(), False);
  auto placeOnScreen = [&] {
    Point place;
    return display_.FindWindow(kMainTitle, &place) ? place : Point{-1, -1};
  };
  for (const bool saysPlaced : {false, true}) {
    SCOPED_TRACE(saysPlaced ? "the manager says it is where asked" : "the manager says nothing");
    MappingManager manager(X(), mainX_, kMainRect, kOffset, saysPlaced);
    auto manageFor = [&](int milliseconds) {
      RunUntil(
          [&] {
            manager.Manage();
            return false;
          },
          milliseconds);
    };
    ShowWindow(main_, ShowCommand::Show);
    if (saysPlaced) {
      // The user moves it at once.
      manager.Manage();
      XMoveWindow(X(), mainX_, kUsersPlace.x, kUsersPlace.y);
    }
    manageFor(1000);
    if (!saysPlaced) {
      EXPECT_EQ(manager.MovesAsked(), 1);
      EXPECT_EQ(placeOnScreen(), kMainRect.TopLeft());
      EXPECT_EQ(GetWindowRect(main_), kMainRect);
      XMoveWindow(X(), mainX_, kUsersPlace.x, kUsersPlace.y);
      manageFor(500);
    }
    EXPECT_EQ(manager.MovesAsked(), saysPlaced ? 0 : 1);
    EXPECT_EQ(placeOnScreen(), kUsersPlace);
    EXPECT_EQ(GetWindowRect(main_).TopLeft(), kUsersPlace);
    // Withdrawn for the next round, and put back where the round asks.
    ShowWindow(main_, ShowCommand::Hide);
    manageFor(300);
    PlaceWindow(main_, ZPlace::Keep, kMainRect.left, kMainRect.top, 0, 0, place::kNoSize);
    manageFor(300);
  }
}

// A hidden window is withdrawn with a synthetic UnmapNotify to the root, as
// a window manager expects; all 32 bytes of it are the event's, the 16
// behind its own fields zero.
TEST_F(WindowManagerTest, TheWithdrawalNoticeCarriesNothingButTheEvent) {
  xcb_connection_t* watcher = xcb_connect(display_.DisplayName().c_str(), nullptr);
  ASSERT_EQ(xcb_connection_has_error(watcher), 0);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(watcher)).data->root;
  const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_request_check(watcher, xcb_change_window_attributes_checked(watcher, root,
                                                                  XCB_CW_EVENT_MASK, &events));
  ShowWindow(main_, ShowCommand::Hide);
  std::array<std::uint8_t, 32> wire{};
  bool seen = RunUntil([&] {
    while (xcb_generic_event_t* event = xcb_poll_for_event(watcher)) {
      const auto& unmap = *reinterpret_cast<const xcb_unmap_notify_event_t*>(event);
      bool notice = event->response_type == (XCB_UNMAP_NOTIFY | 0x80) && unmap.window == mainX_;
      if (notice) std::memcpy(wire.data(), event, wire.size());
      std::free(event);
      if (notice) return true;
    }
    return false;
  });
  xcb_disconnect(watcher);
  ASSERT_TRUE(seen);
  for (std::size_t i = sizeof(xcb_unmap_notify_event_t); i < wire.size(); ++i) {
    EXPECT_EQ(wire[i], 0) << "byte " << i;
  }
}

// Under a window manager the keyboard is only asked for, each request with
// the time of what caused it; one the manager does not grant is asked once
// more, then left alone.
TEST_F(WindowManagerTest, ActivationsAskTheManagerWithTheTimeOfTheirCause) {
  ASSERT_TRUE(RunUntil([&] { return FocusedX() == mainX_; }));
  display_.OwnSelection("WM_S0");
  XSelectInput(X(), DefaultRootWindow(X()), SubstructureNotifyMask);
  XSetInputFocus(X(), DefaultRootWindow(X()), RevertToNone, CurrentTime);
  XSync(X(), False);
  ASSERT_TRUE(RunUntil([&] { return GetActiveWindow() == 0; }));
  const std::vector<unsigned long> started = Property(mainX_, "_NET_WM_USER_TIME").second;
  display_.Click(Point{kMainRect.left + 5, kMainRect.top + 5});
  ASSERT_TRUE(RunUntil([&] {
    const std::vector<unsigned long> now = Property(mainX_, "_NET_WM_USER_TIME").second;
    return !now.empty() && now != started;
  }));
  const unsigned long clickTime = Property(mainX_, "_NET_WM_USER_TIME").second[0];
  struct Case {
    const char* what;
    std::function<void()> act;
    unsigned long* window;
    unsigned long source;
    unsigned long time;
  };
  const Case cases[] = {
      {"the program's own", [&] { SetActiveWindow(dialog_); }, &dialogX_, 1, clickTime},
      {"a second start's", [&] { BringWindowForward(main_, ActivationRequest{"", "", 4242}); }, &mainX_, 2, 4242},
      // Without its time: the server's clock now, later than any input.
      {"a second start's without time", [&] { BringWindowForward(dialog_, ActivationRequest{}); }, &dialogX_, 2,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    while (XPending(X()) > 0) {
      XEvent skipped;
      XNextEvent(X(), &skipped);
    }
    c.act();
    std::vector<XClientMessageEvent> asked;
    RunUntil(
        [&] {
          XEvent event{};
          while (XCheckTypedEvent(X(), ClientMessage, &event)) {
            if (AtomName(event.xclient.message_type) == "_NET_ACTIVE_WINDOW" &&
                event.xclient.window == *c.window) {
              asked.push_back(event.xclient);
            }
          }
          return false;
        },
        1500);
    ASSERT_EQ(asked.size(), 2u) << "asked, and once more when not granted";
    const auto time = static_cast<unsigned long>(asked[0].data.l[1]);
    if (c.time == 0) {
      EXPECT_GT(time, clickTime);
    } else {
      EXPECT_EQ(time, c.time);
    }
    for (const XClientMessageEvent& message : asked) {
      EXPECT_EQ(static_cast<unsigned long>(message.data.l[0]), c.source);
      EXPECT_EQ(static_cast<unsigned long>(message.data.l[1]), time);
    }
    EXPECT_EQ(Property(*c.window, "_NET_WM_USER_TIME").second, std::vector<unsigned long>{time});
    EXPECT_EQ(FocusedX(), DefaultRootWindow(X())) << "the focus was set behind the manager's back";
  }
}

// Before any input the start is the cause: the windows carry its time and
// ask with it. CurrentTime would let a manager stamp the request when it
// handles it, after a click that came meanwhile, and refuse what the click
// opens.
TEST_F(WindowManagerTest, BeforeAnyInputTheStartsTimeIsTheCause) {
  display_.OwnSelection("WM_S0");
  XSelectInput(X(), DefaultRootWindow(X()), SubstructureNotifyMask);
  const std::vector<unsigned long> started = Property(mainX_, "_NET_WM_USER_TIME").second;
  ASSERT_EQ(started.size(), 1u);
  EXPECT_NE(started[0], 0u);
  EXPECT_EQ(Property(dialogX_, "_NET_WM_USER_TIME").second, started);
  while (XPending(X()) > 0) {
    XEvent skipped;
    XNextEvent(X(), &skipped);
  }
  SetActiveWindow(dialog_);
  std::optional<XClientMessageEvent> asked;
  ASSERT_TRUE(RunUntil([&] {
    XEvent event{};
    while (XCheckTypedEvent(X(), ClientMessage, &event)) {
      if (AtomName(event.xclient.message_type) == "_NET_ACTIVE_WINDOW") asked = event.xclient;
    }
    return asked.has_value();
  }));
  EXPECT_EQ(static_cast<unsigned long>(asked->data.l[1]), started[0]);
}

}  // namespace
}  // namespace platform::testing
