#include "platform/x11/StartupNotice.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/x11/X11Windows.h"

namespace platform {
namespace {

constexpr std::size_t kPiece = 20;

// The message goes from a window of its own: a launcher joins the pieces
// of one sender by the window they name.
void Broadcast(X11Connection& x, std::string_view message) {
  xcb_connection_t* connection = x.Raw();
  const xcb_window_t sender = xcb_generate_id(connection);
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, sender, x.Root(), -1, -1, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  bool first = true;
  for (const std::array<char, kPiece>& piece : StartupMessagePieces(message)) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 8;
    event.window = sender;
    event.type = first ? x.Atoms().startupInfoBegin : x.Atoms().startupInfo;
    std::copy(piece.begin(), piece.end(), event.data.data8);
    xcb_send_event(connection, 0, x.Root(), XCB_EVENT_MASK_PROPERTY_CHANGE,
                   SyntheticEventBytes(event).data());
    first = false;
  }
  xcb_destroy_window(connection, sender);
  // A round trip: a server drops what it has not read of a connection that
  // ends, and the end of the program may follow at once.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace

StartupNotice::StartupNotice(X11Connection& x, std::string id)
    : x_(x), id_(std::move(id)), over_(id_.empty()) {}

StartupNotice::~StartupNotice() { End(); }

void StartupNotice::Showing(xcb_window_t window) {
  if (over_) return;
  xcb_change_property(x_.Raw(), XCB_PROP_MODE_REPLACE, window, x_.Atoms().startupId,
                      x_.Ewmh()->UTF8_STRING, 8, static_cast<std::uint32_t>(id_.size()),
                      id_.data());
}

void StartupNotice::End() {
  if (over_) return;
  over_ = true;
  Broadcast(x_, StartupRemoveMessage(id_));
}

std::string StartupRemoveMessage(std::string_view id) {
  std::string message = "remove: ID=\"";
  for (char c : id) {
    if (c == '"' || c == '\\') message += '\\';
    message += c;
  }
  message += '"';
  return message;
}

std::vector<std::array<char, kPiece>> StartupMessagePieces(std::string_view message) {
  std::vector<std::array<char, kPiece>> pieces;
  // The terminating zero is part of the message: a text that fills its last
  // piece is followed by one of zeros.
  for (std::size_t at = 0; at <= message.size(); at += kPiece) {
    std::array<char, kPiece> piece{};
    const std::string_view part = message.substr(at, kPiece);
    std::copy(part.begin(), part.end(), piece.begin());
    pieces.push_back(piece);
  }
  return pieces;
}

}  // namespace platform
