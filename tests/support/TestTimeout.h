#pragma once
// Every wait of the tests that drive a real X server, stretched by one
// setting: POMURU_TEST_TIMEOUT_SCALE (a positive number, default 3) for a
// loaded or slow machine. A wait that is met returns at once, so a generous
// scale costs a passing run nothing.
#include <cstdlib>
#include <string>

namespace platform::testing {

inline double TimeoutScale() {
  const char* setting = std::getenv("POMURU_TEST_TIMEOUT_SCALE");
  if (setting == nullptr || *setting == '\0') return 3.0;
  char* end = nullptr;
  const double scale = std::strtod(setting, &end);
  return *end == '\0' && scale > 0 ? scale : 3.0;
}

inline int ScaledTimeoutMs(int milliseconds) {
  return static_cast<int>(milliseconds * TimeoutScale());
}

}  // namespace platform::testing
