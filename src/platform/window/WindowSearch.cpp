#include "platform/window/Window.h"
#include "platform/window/WindowSystem.h"

namespace platform {

namespace {

// A window's children lie above it, the last child on top.
WindowHandle SearchFromTop(const WindowRecord& record, std::string_view className) {
  if (!record.visible || record.dead) return 0;
  // Reverse iterators rather than views::reverse, which clang 14 cannot compile
  // against this standard library (the fuzz build uses clang).
  for (auto child = record.children.rbegin(); child != record.children.rend(); ++child) {
    const WindowRecord* childRecord = FindWindow(*child);
    if (childRecord == nullptr) continue;
    if (WindowHandle found = SearchFromTop(*childRecord, className)) return found;
  }
  return record.windowClass.name == className ? record.handle : 0;
}

}  // namespace

WindowHandle FindTopmostShowingWindow(std::string_view className) {
  const auto& topLevels = System().topLevels;
  for (auto top = topLevels.rbegin(); top != topLevels.rend(); ++top) {
    const WindowRecord* record = FindWindow(*top);
    if (record == nullptr || record->minimised) continue;
    if (WindowHandle found = SearchFromTop(*record, className)) return found;
  }
  return 0;
}

std::string GetWindowClassName(WindowHandle window) {
  const WindowRecord* record = FindWindow(window);
  return record != nullptr ? record->windowClass.name : std::string();
}

}  // namespace platform
