/*
 * Turns knocks and answers into text lines and back, so both ends of the socket share one spelling
 * of the keys. Writing passes each value through OneLine, which keeps a newline from ending a line
 * early; reading cuts at newlines and at the first space, and copies the values out of the
 * received text. Nothing is kept between calls. ParseKnock does not check for the closing empty
 * line, so that is KnockIsComplete's part.
 */
#include "platform/system/KnockMessage.h"

namespace platform {
namespace {

constexpr std::string_view kKnock = "F";
constexpr std::string_view kDisplay = "display";
constexpr std::string_view kStartupId = "startup-id";
constexpr std::string_view kTime = "time";
constexpr std::string_view kForward = "forward";
constexpr std::string_view kElsewhere = "elsewhere";

// Values come from the environment: cut short, and without anything that
// would end their line early.
constexpr std::size_t kLongestValue = 255;

std::string OneLine(std::string_view value) {
  std::string line;
  for (char c : value.substr(0, kLongestValue)) {
    // Where char is signed, UTF-8 bytes would compare as negative and be dropped without this
    // cast.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) line += c;
  }
  return line;
}

std::string Field(std::string_view key, std::string_view value) {
  return std::string(key) + " " + OneLine(value) + "\n";
}

// Splits "key value" at the first space; a line without one is all key.
std::pair<std::string_view, std::string_view> KeyAndValue(std::string_view line) {
  const std::size_t space = line.find(' ');
  if (space == std::string_view::npos) return {line, {}};
  // Later spaces stay in the value: "display a b" gives "display" and "a b".
  return {line.substr(0, space), line.substr(space + 1)};
}

void TakeField(std::string_view line, ActivationRequest& request) {
  const auto [key, value] = KeyAndValue(line);
  if (key == kDisplay) request.displayName = std::string(value);
  if (key == kStartupId) request.startupId = std::string(value);
  if (key == kTime) request.userTime = ParseServerTime(value);
  // Other keys come from a newer copy; what this one knows still serves.
}

}  // namespace

std::string FormatKnock(const ActivationRequest& request) {
  std::string message = std::string(kKnock) + "\n";
  if (!request.displayName.empty()) message += Field(kDisplay, request.displayName);
  if (!request.startupId.empty()) message += Field(kStartupId, request.startupId);
  if (request.userTime) message += Field(kTime, std::to_string(*request.userTime));
  return message + "\n";
}

bool KnockIsComplete(std::string_view received) {
  return received.find("\n\n") != std::string_view::npos;
}

std::optional<ActivationRequest> ParseKnock(std::string_view message) {
  const std::size_t end = message.find('\n');
  // Without a newline `end` is npos and the whole message is compared, so a bare "F" passes and
  // skips the loop.
  if (message.substr(0, end) != kKnock) return std::nullopt;
  ActivationRequest request;
  std::size_t start = end;
  // `start` rests on the newline before the next line: in "F\ntime 5\n\n" it goes from 1 to 8,
  // then the empty line stops the loop.
  while (start != std::string_view::npos && start + 1 < message.size()) {
    const std::size_t next = message.find('\n', start + 1);
    const std::string_view line = message.substr(start + 1, next - start - 1);
    if (line.empty()) break;
    TakeField(line, request);
    start = next;
  }
  return request;
}

std::string FormatAnswer(const KnockAnswer& answer) {
  return Field(answer.broughtForward ? kForward : kElsewhere, answer.displayName);
}

std::optional<KnockAnswer> ParseAnswer(std::string_view line) {
  if (line.ends_with('\n')) line.remove_suffix(1);
  const auto [key, value] = KeyAndValue(line);
  if (key != kForward && key != kElsewhere) return std::nullopt;
  return KnockAnswer{key == kForward, std::string(value)};
}

}  // namespace platform
