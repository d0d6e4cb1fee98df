#pragma once
// What a second start hands the running copy so that the desktop lets it come
// forward: the display it was started on and what its launcher gave it to
// show that the user asked (a startup-notification id, the launch time).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct ActivationRequest {
  std::string displayName;                // empty when unknown
  std::string startupId;                  // DESKTOP_STARTUP_ID, empty when none
  std::optional<std::uint32_t> userTime;  // the server time of the launch, when known
};

// The request of a start on `displayName` with this startup id (may be null).
// A launcher's id ends in "_TIME" and the server time of the click.
ActivationRequest RequestForStart(std::string displayName, const char* startupId);

// A server time written in decimal, nothing else; nothing otherwise.
std::optional<std::uint32_t> ParseServerTime(std::string_view digits);

// Whether two display names ("host:number.screen") name one server; the
// screen does not count, and a name that is unknown (empty) matches any.
bool SameDisplay(std::string_view a, std::string_view b);

}  // namespace platform
