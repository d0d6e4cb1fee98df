#pragma once
// A launcher that started us with a startup id shows the start as busy (a
// spinning cursor, a task bar entry) until told that it is over. The
// windows the start shows carry the id, which a manager reads to place and
// focus them; the first one shown ends the start, and so does the end of
// a start that shows none (a second copy, which only knocks).
#include <xcb/xcb.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/x11/X11Connection.h"

namespace platform {

class StartupNotice {
 public:
  // id: the launcher's startup id; empty when there was none.
  StartupNotice(X11Connection& x, std::string id);
  ~StartupNotice();
  StartupNotice(const StartupNotice&) = delete;
  StartupNotice& operator=(const StartupNotice&) = delete;

  // The launcher's id, as the start was given it.
  const std::string& Id() const { return id_; }
  // A window of ours about to be shown for the first time.
  void Showing(xcb_window_t window);
  // Tells the launcher the start is over, once.
  void End();

 private:
  X11Connection& x_;
  std::string id_;
  bool over_;
};

// The "remove" message that ends the start with this id, as a launcher
// parses it: the id quoted, a quote or backslash in it escaped.
std::string StartupRemoveMessage(std::string_view id);
// The message as client messages carry it: 20 bytes each, the text's
// terminating zero included, the last one padded with zeros.
std::vector<std::array<char, 20>> StartupMessagePieces(std::string_view message);

}  // namespace platform
