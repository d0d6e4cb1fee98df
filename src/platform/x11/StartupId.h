#pragma once
// The launch time a launcher hands a program in DESKTOP_STARTUP_ID: the
// digits after the last "_TIME" of the id, a server timestamp.
#include <cstdint>
#include <string_view>

namespace platform {

// 0 when the id carries no time.
std::uint32_t TimeFromStartupId(std::string_view id);

}  // namespace platform
