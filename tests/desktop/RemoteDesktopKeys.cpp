/*
 * Opens a private connection to the session bus, asks the remote desktop service for a session,
 * starts it, and then sends each key press or release to that session as a blocking method call.
 * Open goes through connect, CreateSession and Start in that order and closes the connection if a
 * step fails, so an object exists only with a started session. The helpers pass failures up as
 * text in the caller's error string.
 */
#include "RemoteDesktopKeys.h"

#include <dbus/dbus.h>

#include <utility>

namespace desktop_testing {
namespace {

constexpr const char* kService = "org.gnome.Mutter.RemoteDesktop";
constexpr const char* kSessionInterface = "org.gnome.Mutter.RemoteDesktop.Session";
constexpr int kReplyTimeoutMs = 5000;

// The call's reply, or nothing with the error's text.
DBusMessage* Call(DBusConnection* connection, DBusMessage* call, std::string* error) {
  DBusError failure;
  dbus_error_init(&failure);
  DBusMessage* reply =
      dbus_connection_send_with_reply_and_block(connection, call, kReplyTimeoutMs, &failure);
  // Call uses up the caller's reference whether or not a reply came, so a message can be built
  // right in the argument list. A reply that is returned belongs to the caller.
  dbus_message_unref(call);
  if (reply == nullptr) {
    *error = std::string(failure.name != nullptr ? failure.name : "no reply") + ": " +
             (failure.message != nullptr ? failure.message : "");
    dbus_error_free(&failure);
  }
  return reply;
}

bool CallWithoutAnswer(DBusConnection* connection, DBusMessage* call, std::string* error) {
  DBusMessage* reply = Call(connection, call, error);
  if (reply == nullptr) return false;
  dbus_message_unref(reply);
  return true;
}

DBusConnection* Connect(const std::string& busAddress, std::string* error) {
  DBusError failure;
  dbus_error_init(&failure);
  DBusConnection* connection = dbus_connection_open_private(busAddress.c_str(), &failure);
  // A connection opened by address is not yet known to the bus; registering gives it the name it
  // needs before it can call a service.
  if (connection != nullptr && !dbus_bus_register(connection, &failure)) {
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
    connection = nullptr;
  }
  if (connection == nullptr) {
    *error = std::string("no session bus at ") + busAddress + ": " +
             (failure.message != nullptr ? failure.message : "");
    dbus_error_free(&failure);
  }
  return connection;
}

void Disconnect(DBusConnection* connection) {
  // libdbus wants a private connection closed before its last reference is dropped.
  dbus_connection_close(connection);
  dbus_connection_unref(connection);
}

}  // namespace

std::unique_ptr<RemoteDesktopKeys> RemoteDesktopKeys::Open(const std::string& busAddress,
                                                           std::string* error) {
  DBusConnection* connection = Connect(busAddress, error);
  if (connection == nullptr) return nullptr;
  DBusMessage* reply =
      Call(connection,
           dbus_message_new_method_call(kService, "/org/gnome/Mutter/RemoteDesktop", kService,
                                        "CreateSession"),
           error);
  const char* path = nullptr;
  if (reply == nullptr ||
      !dbus_message_get_args(reply, nullptr, DBUS_TYPE_OBJECT_PATH, &path, DBUS_TYPE_INVALID)) {
    if (reply != nullptr) dbus_message_unref(reply);
    // Call has already filled in the text if it failed; this covers a reply that carries no object
    // path. The test relies on the string being empty when Open is called.
    if (error->empty()) *error = "CreateSession answered no session";
    Disconnect(connection);
    return nullptr;
  }
  // The path points into the reply's memory, so it is copied before the reply is released.
  std::string session = path;
  dbus_message_unref(reply);
  if (!CallWithoutAnswer(
          connection,
          dbus_message_new_method_call(kService, session.c_str(), kSessionInterface, "Start"),
          error)) {
    Disconnect(connection);
    return nullptr;
  }
  return std::unique_ptr<RemoteDesktopKeys>(new RemoteDesktopKeys(connection, std::move(session)));
}

RemoteDesktopKeys::~RemoteDesktopKeys() { Disconnect(connection_); }

bool RemoteDesktopKeys::Key(unsigned evdevCode, bool down, std::string* error) {
  DBusMessage* call = dbus_message_new_method_call(kService, session_.c_str(), kSessionInterface,
                                                   "NotifyKeyboardKeycode");
  // libdbus reads the arguments through their addresses in its own 32-bit types, so a pointer to
  // the C++ bool would not do.
  dbus_uint32_t code = evdevCode;
  dbus_bool_t pressed = down ? TRUE : FALSE;
  dbus_message_append_args(call, DBUS_TYPE_UINT32, &code, DBUS_TYPE_BOOLEAN, &pressed,
                           DBUS_TYPE_INVALID);
  return CallWithoutAnswer(connection_, call, error);
}

}  // namespace desktop_testing
