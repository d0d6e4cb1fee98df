#pragma once
// Keys pressed through GNOME's remote desktop service (mutter's D-Bus
// org.gnome.Mutter.RemoteDesktop), as a remote desktop client presses them.
// Under mutter's Wayland session these reach the compositor's own key
// bindings (Alt+F4), which XTest keys on its Xwayland never do.
#include <memory>
#include <string>

struct DBusConnection;

namespace desktop_testing {

class RemoteDesktopKeys {
 public:
  // Nothing (and why in error) when the bus or the service would not have it.
  static std::unique_ptr<RemoteDesktopKeys> Open(const std::string& busAddress, std::string* error);
  ~RemoteDesktopKeys();
  RemoteDesktopKeys(const RemoteDesktopKeys&) = delete;
  RemoteDesktopKeys& operator=(const RemoteDesktopKeys&) = delete;

  // evdevCode: the kernel's key code (an X key code less 8).
  bool Key(unsigned evdevCode, bool down, std::string* error);

 private:
  RemoteDesktopKeys(DBusConnection* connection, std::string session)
      : connection_(connection), session_(std::move(session)) {}

  // The session lives as long as this connection does.
  DBusConnection* connection_;
  std::string session_;
};

}  // namespace desktop_testing
