#pragma once
// The real desktop backend on a private Xvfb server, and a loop that runs
// the window system until a condition holds or a deadline passes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "XvfbDisplay.h"
#include "platform/core/Backend.h"
#include "platform/core/Composer.h"
#include "platform/core/MessageLoop.h"
#include "platform/core/Window.h"
#include "platform/sdl/DesktopBackend.h"

namespace platform::testing {

class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!XvfbDisplay::IsInstalled()) GTEST_SKIP() << "Xvfb is not installed (package xvfb)";
    std::string error;
    ASSERT_TRUE(display_.Start(&error)) << error;
    backend_ = DesktopBackend::Create(&error);
    ASSERT_NE(backend_, nullptr) << error;
    SetBackend(backend_.get());
  }

  void TearDown() override {
    if (backend_ == nullptr) return;
    ResetWindowSystem();
    SetBackend(nullptr);
    backend_.reset();
  }

  // Dispatches, composes and waits in short steps; true once done() holds.
  bool RunUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
    std::int64_t deadline = backend_->NowMs() + timeoutMs;
    for (;;) {
      Message message;
      while (PeekMessage(message)) DispatchMessage(message);
      ComposeChangedWindows();
      if (done()) return true;
      if (backend_->NowMs() >= deadline) return false;
      backend_->WaitForEvents(backend_->NowMs() + 50);
    }
  }

  XvfbDisplay display_;
  std::unique_ptr<DesktopBackend> backend_;
};

}  // namespace platform::testing
