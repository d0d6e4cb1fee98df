#pragma once
// What a second start and the running copy say over the socket, as text
// lines. The knock: "F", then "display NAME", "startup-id ID" and "time T"
// where known, then an empty line; a lone "F" (an older copy's knock) asks
// the same with nothing known. The answer: "forward NAME" or "elsewhere
// NAME", the running copy's display, on one line.
#include <optional>
#include <string>
#include <string_view>

#include "platform/window/ActivationRequest.h"

namespace platform {

struct KnockAnswer {
  bool broughtForward = false;  // false: it runs on another display and stayed put
  std::string displayName;      // the running copy's display; empty when unknown
};

// The knock's longest form; a peer that sends more is not a second start.
constexpr std::size_t kLongestKnock = 1024;

std::string FormatKnock(const ActivationRequest& request);
// Whether `received` holds a whole knock (more lines will not come).
bool KnockIsComplete(std::string_view received);
// The request a whole knock carries; nothing when it is not a knock.
std::optional<ActivationRequest> ParseKnock(std::string_view message);

std::string FormatAnswer(const KnockAnswer& answer);
std::optional<KnockAnswer> ParseAnswer(std::string_view line);

}  // namespace platform
