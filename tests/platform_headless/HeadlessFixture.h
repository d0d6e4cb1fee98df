/*
 * Sends the messages of a test window through one logging procedure, which records each, offers it
 * to the test's reaction and falls back to the default handling. The log and the reaction are
 * statics that outlive a test, so the fixture resets both before it registers the window class.
 * Tests then create windows, drive the desktop and read the log back.
 */
#pragma once
// A headless desktop with one window class whose procedure logs every message
// and lets a test react to chosen ones.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/window/Message.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Window.h"
#include "platform/headless/HeadlessBackend.h"

namespace platform::testing {

struct Logged {
  WindowHandle window;
  MessageKind kind;
  std::uintptr_t wParam;
  std::intptr_t lParam;
};

// What a reaction returns to leave the message to the default procedure.
constexpr std::intptr_t kUnhandled = -12345;
using Reaction =
    std::function<std::intptr_t(WindowHandle, MessageKind, std::uintptr_t, std::intptr_t)>;

inline std::vector<Logged>& Log() {
  static std::vector<Logged> log;
  return log;
}

inline Reaction& React() {
  static Reaction reaction;
  return reaction;
}

inline std::intptr_t LoggingProc(WindowHandle w, MessageKind kind, std::uintptr_t wParam,
                                 std::intptr_t lParam) {
  // Logged before the reaction runs, so messages the reaction causes in nested calls come after
  // the one that set them off.
  Log().push_back(Logged{w, kind, wParam, lParam});
  if (React()) {
    std::intptr_t result = React()(w, kind, wParam, lParam);
    if (result != kUnhandled) return result;
  }
  return DefaultWindowProc(w, kind, wParam, lParam);
}

class HeadlessTest : public ::testing::Test {
 protected:
  static constexpr const char* kClass = "LoggingWnd";

  HeadlessTest() {
    Log().clear();
    React() = nullptr;
    RegisterWindowClass(kClass, classStyle::kDoubleClicks, LoggingProc);
  }
  // Reactions often capture a test's locals by reference, which are gone by now; a message sent
  // while the desktop is torn down must not reach them.
  ~HeadlessTest() override { React() = nullptr; }

  WindowHandle TopLevel(Rect r, std::uint32_t extraStyle = style::kVisible,
                        WindowHandle owner = 0) {
    return CreateWindow(kClass, "top", style::kPopup | extraStyle, r.left, r.top, r.Width(),
                        r.Height(), owner, nullptr);
  }
  WindowHandle Child(WindowHandle parent, Rect r) {
    return CreateWindow(kClass, "", style::kChild | style::kVisible, r.left, r.top, r.Width(),
                        r.Height(), parent, nullptr);
  }

  // The logged messages of one kind, in order.
  std::vector<Logged> OfKind(MessageKind kind) const {
    std::vector<Logged> out;
    for (const Logged& entry : Log()) {
      if (entry.kind == kind) out.push_back(entry);
    }
    return out;
  }
  int Count(WindowHandle w, MessageKind kind) const {
    int n = 0;
    for (const Logged& entry : Log()) n += entry.window == w && entry.kind == kind;
    return n;
  }

  // As a member it exists before the constructor body registers the class.
  HeadlessBackend desktop;
};

}  // namespace platform::testing
