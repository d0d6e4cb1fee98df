/*
 * Lets UI tests send messages through real window handling without a display, and then look at
 * what the parent received and what was painted. ParentProc is a plain function with no access to
 * the fixture, so it shares its log and an optional reaction with the tests through function-level
 * statics, which the UiTest constructor resets for each test. Relative file names land in a
 * temporary folder, because the constructor makes it the current one and the destructor goes back
 * and deletes it. Bitmaps made through the helpers belong to the fixture.
 */
#pragma once
// A headless desktop and a fresh Game, with one 200 x 200 parent window that logs what its
// controls tell it, a temporary working folder, and small picture helpers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ui/SharedRecords.h"
#include "app/Game.h"
#include "data/ArchiveSources.h"
#include "data/ArchiveWriter.h"
#include "data/ButtonSkinArchive.h"
#include "data/FileBytes.h"
#include "data/Sprite.h"
#include "platform/graphics/Bitmaps.h"
#include "platform/window/Message.h"
#include "platform/window/Window.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/ArchiveBuilder.h"
#include "ui/CaptionStrip.h"
#include "ui/UiRecords.h"

namespace ui_testing {

using platform::Colour;
using platform::MessageKind;
using platform::Point;
using platform::Rect;
using platform::WindowHandle;

struct Received {
  MessageKind kind;
  std::uintptr_t wParam;
  std::intptr_t lParam;
};

// One log for the whole program: the static inside an inline function is shared by every source
// file that includes this header. It outlives each test, hence the clearing in the UiTest
// constructor.
inline std::vector<Received>& ParentLog() {
  static std::vector<Received> log;
  return log;
}

// Runs inside the parent's handling of each message, before it is logged.
inline std::function<void(const Received&)>& ParentReaction() {
  // Empty until a test sets it, which ParentProc takes as no reaction.
  static std::function<void(const Received&)> reaction;
  return reaction;
}

inline std::intptr_t ParentProc(WindowHandle window, MessageKind kind, std::uintptr_t wParam,
                                std::intptr_t lParam) {
  // Only these four kinds are logged, so messages about creation or painting do not get in the way
  // of exact comparisons.
  const bool fromControls = kind == MessageKind::MouseMove || kind == MessageKind::Command ||
                            kind == MessageKind::LeftButtonDown ||
                            kind == MessageKind::LeftButtonUp;
  if (fromControls) {
    const Received message{kind, wParam, lParam};
    // While the reaction runs, the log does not hold this message yet. Messages that the reaction
    // itself causes to be delivered here are therefore logged ahead of it.
    if (ParentReaction()) ParentReaction()(message);
    ParentLog().push_back(message);
  }
  return platform::DefaultWindowProc(window, kind, wParam, lParam);
}

class UiTest : public ::testing::Test {
 protected:
  static constexpr Point kParentOrigin{100, 100};

  UiTest() {
    ParentLog().clear();
    ParentReaction() = nullptr;
    // A fixed seed gives each test the same random sequence on every run.
    game->random.Seed(1);
    // The process id keeps test programs running at the same time out of each other's folders.
    folder_ = std::filesystem::temp_directory_path() /
              ("pomuru-ui-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    // Must be read before the change below, as the destructor returns to it.
    previousFolder_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    platform::RegisterWindowClass("UiTestParentWnd", 0, ParentProc);
    parent = platform::CreateWindow("UiTestParentWnd", "parent",
                                    platform::style::kPopup | platform::style::kVisible,
                                    kParentOrigin.x, kParentOrigin.y, 200, 200, 0, nullptr);
    // Handles the messages caused by creating the window, so the test starts with an idle desktop.
    desktop.RunUntilIdle();
  }

  ~UiTest() override {
    // The reaction may refer to objects of the finished test, so it goes first. The desktop and
    // game are members and still exist while this body runs.
    ParentReaction() = nullptr;
    for (platform::BitmapHandle bitmap : bitmaps_) platform::DeleteBitmap(bitmap);
    // Leaves the temporary folder before removing it.
    std::filesystem::current_path(previousFolder_);
    std::filesystem::remove_all(folder_);
  }

  // The parent's composed picture at a point of its client area.
  Colour ParentPixel(int x, int y) { return desktop.WindowPixels(parent).PixelAt(x, y); }
  // Holds only while the parent stays at kParentOrigin; a plain popup has no border, so its client
  // area starts at the window's corner.
  Point OnScreen(Point client) const {
    return Point{kParentOrigin.x + client.x, kParentOrigin.y + client.y};
  }

  std::vector<Received> ReceivedOfKind(MessageKind kind) const {
    std::vector<Received> out;
    for (const Received& message : ParentLog()) {
      if (message.kind == kind) out.push_back(message);
    }
    return out;
  }

  // A bitmap of one colour, deleted with the fixture.
  platform::BitmapHandle SolidBitmap(int width, int height, Colour colour) {
    platform::BitmapHandle bitmap = platform::CreateBitmap(width, height);
    platform::Surface* surface = platform::BitmapSurface(bitmap);
    surface->FillSolid(surface->Bounds(), colour, platform::Region::FromRect(surface->Bounds()));
    bitmaps_.push_back(bitmap);
    return bitmap;
  }

  // The sprite only borrows its bitmap, which the fixture deletes, so it must not be used after
  // the test.
  Sprite SolidSprite(int width, int height, Colour colour, int x = 0, int y = 0) {
    Sprite sprite;
    sprite.colour = SolidBitmap(width, height, colour);
    sprite.x = x;
    sprite.y = y;
    sprite.width = width;
    sprite.height = height;
    return sprite;
  }

  // Writes a button skin archive of the pictures (padded with 1 x 1 ones to
  // the 41 it needs) as `name` and returns the offsets of its pictures.
  std::vector<std::uint32_t> WriteSkin(const char* name, std::vector<IndexedImage> images) {
    while (images.size() < kButtonSkinEntryCount) images.push_back(SolidImage(1, 1, 0x808080));
    // The offsets are read back by decoding the written bytes, so they are those of the actual
    // archive rather than computed a second time here.
    ButtonSkinSource source;
    source.images = std::move(images);
    const std::vector<std::uint8_t> bytes = WriteOrFail(name, source);
    ButtonSkinArchive archive;
    EXPECT_TRUE(DecodeButtonSkinArchive(bytes, archive).Ok());
    return archive.imageOffsets;
  }

  // A file that cannot be opened gives an empty result, just like an empty file.
  std::vector<std::uint8_t> ReadBack(const char* name) {
    std::vector<std::uint8_t> bytes;
    std::FILE* file = std::fopen(name, "rbe");
    if (file == nullptr) return bytes;
    // An int rather than a char, so that a byte of 0xFF stays distinct from EOF.
    int c;
    while ((c = std::fgetc(file)) != EOF) bytes.push_back(static_cast<std::uint8_t>(c));
    std::fclose(file);
    return bytes;
  }

  // Members are built in this order and destroyed in reverse, so the desktop is there before the
  // game and outlives it.
  platform::HeadlessBackend desktop;
  Game game_;
  WindowHandle parent = 0;

 private:
  std::filesystem::path folder_;
  std::filesystem::path previousFolder_;
  std::vector<platform::BitmapHandle> bitmaps_;
};

}  // namespace ui_testing
