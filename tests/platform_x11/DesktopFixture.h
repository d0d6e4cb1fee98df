#pragma once
// The real desktop backend on a private Xvfb server, and a loop that runs
// the window system until a condition holds or a deadline passes. The backend
// runs at scale 1 unless a fixture asks for another; ScaledDesktopTest runs
// its cases at scales 1, 2 and 3 through POMURU_SCALE, as a user would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "TestTimeout.h"
#include "XvfbServer.h"
#include "platform/window/Backend.h"
#include "platform/window/Composer.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Window.h"
#include "platform/x11/DesktopBackend.h"

namespace platform::testing {

// The pixel on the screen (0xRRGGBB) for a game colour.
inline std::uint32_t ScreenColour(Colour c) {
  return (static_cast<std::uint32_t>(RedOf(c)) << 16) |
         (static_cast<std::uint32_t>(GreenOf(c)) << 8) | static_cast<std::uint32_t>(BlueOf(c));
}

class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!XvfbServer::IsInstalled()) GTEST_SKIP() << "Xvfb is not installed (package xvfb)";
    std::string error;
    ASSERT_TRUE(display_.Start(&error, options_)) << error;
    // Pinned, so that the tests do not follow the environment they run in.
    setenv("POMURU_SCALE", std::to_string(scale_).c_str(), 1);
    backend_ = DesktopBackend::Create(&error);
    ASSERT_NE(backend_, nullptr) << error;
    ASSERT_EQ(backend_->Scale().Factor(), scale_);
    SetBackend(backend_.get());
  }

  void TearDown() override {
    if (backend_ == nullptr) return;
    ResetWindowSystem();
    SetBackend(nullptr);
    backend_.reset();
  }

  // Dispatches, composes and waits in short steps; true once done() holds.
  // The time stretches with POMURU_TEST_TIMEOUT_SCALE.
  bool RunUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
    std::int64_t deadline = backend_->NowMs() + ScaledTimeoutMs(timeoutMs);
    for (;;) {
      Message message;
      while (PeekMessage(message)) DispatchMessage(message);
      ComposeChangedWindows();
      if (done()) return true;
      if (backend_->NowMs() >= deadline) return false;
      backend_->WaitForEvents(backend_->NowMs() + 50);
    }
  }

  // One of the scale x scale screen pixels that show the game pixel at p
  // (game screen coordinates); within runs from 0 to scale - 1.
  Point OnScreen(Point p, Point within = {}) const {
    return Point{p.x * scale_ + within.x, p.y * scale_ + within.y};
  }

  // Whether every screen pixel of the game pixel at p is 0xRRGGBB.
  bool GamePixelShows(Point p, std::uint32_t pixel) {
    for (int y = 0; y < scale_; ++y) {
      for (int x = 0; x < scale_; ++x) {
        if (display_.ScreenPixel(OnScreen(p, Point{x, y})) != pixel) return false;
      }
    }
    return true;
  }

  int scale_ = 1;        // set before SetUp
  XvfbOptions options_;  // set before SetUp
  XvfbServer display_;
  std::unique_ptr<DesktopBackend> backend_;
};

class ScaledDesktopTest : public DesktopTest, public ::testing::WithParamInterface<int> {
 protected:
  ScaledDesktopTest() { scale_ = GetParam(); }
};

constexpr int kScales[] = {1, 2, 3};

inline std::string ScaleName(const ::testing::TestParamInfo<int>& info) {
  return "Scale" + std::to_string(info.param);
}

}  // namespace platform::testing
