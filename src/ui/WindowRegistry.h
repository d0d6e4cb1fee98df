#pragma once
// A process-wide list of (window, object) pairs, filled as a control family's
// windows are created, so that one window procedure serves every object of
// the family.
#include <cstdint>
#include <vector>

#include "platform/window/Message.h"
#include "platform/window/Window.h"

template <typename Control>
class WindowRegistry {
 public:
  // Appended at the tail; lookups walk from the head.
  void Add(platform::WindowHandle window, Control* control) {
    entries_.push_back(Entry{window, control});
  }

  Control* Find(platform::WindowHandle window) const {
    for (const Entry& entry : entries_) {
      if (entry.window == window) return entry.control;
    }
    return nullptr;
  }

  // Unlinks the window's entry; its object, or null when it was not listed.
  Control* Remove(platform::WindowHandle window) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->window == window) {
        Control* control = it->control;
        entries_.erase(it);
        return control;
      }
    }
    return nullptr;
  }

  bool IsEmpty() const { return entries_.empty(); }

 private:
  struct Entry {
    platform::WindowHandle window;
    Control* control;
  };
  std::vector<Entry> entries_;
};

// The body of a family's window procedure: registers the object at creation
// (the creation parameter is the object), unregisters it at destruction, and
// hands every message of a registered window to Control::HandleMessage.
template <typename Control>
std::intptr_t DispatchToRegistered(WindowRegistry<Control>& registry, platform::WindowHandle window,
                                   platform::MessageKind kind, std::uintptr_t wParam,
                                   std::intptr_t lParam) {
  using platform::MessageKind;
  if (kind == MessageKind::Create) {
    const auto* data = reinterpret_cast<const platform::CreateData*>(lParam);
    if (data != nullptr && data->createParam != nullptr) {
      registry.Add(window, static_cast<Control*>(data->createParam));
    }
  } else if (kind == MessageKind::Destroy) {
    Control* control = registry.Remove(window);
    if (control == nullptr) return 0;
    return control->HandleMessage(window, kind, wParam, lParam);
  }
  Control* control = registry.Find(window);
  if (control == nullptr) return platform::DefaultWindowProc(window, kind, wParam, lParam);
  return control->HandleMessage(window, kind, wParam, lParam);
}
