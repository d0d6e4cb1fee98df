/*
 * Covers both sides of a second start on a locked save folder. AnswerSecondStart decides for the
 * copy that already runs whether it can come forward on the asking display. HandOverToRunningCopy
 * sends that question from the later start and turns the reply into a notice line, a message box
 * where needed, and the exit code.
 */
#include "app/SecondStart.h"

#include <cstdio>
#include <string>

#include "app/MainWindow.h"
#include "data/ErrorReport.h"
#include "platform/system/InstanceSocket.h"
#include "platform/text/ShiftJis.h"

namespace {

constexpr int kUnreachableExitCode = 1;
constexpr char kElsewhereText[] = "リカはいま、別の画面（%s）で\n動いています。";

std::string Shown(const std::string& displayName) {
  return displayName.empty() ? "an unnamed display" : "display " + displayName;
}

void TellElsewhere(const std::string& displayName) {
  char text[512];
  // The name goes in before the conversion, so text and name become Shift-JIS together; snprintf
  // cuts whatever exceeds the 512 bytes.
  std::snprintf(text, sizeof text, kElsewhereText, displayName.empty() ? "?" : displayName.c_str());
  ShowAppMessageBox(0, platform::ToShiftJis(text).c_str());
}

}  // namespace

platform::KnockAnswer AnswerSecondStart(const std::string& ownDisplay,
                                        const platform::ActivationRequest& request) {
  // On another display the pet would come forward where nobody looks.
  if (!platform::SameDisplay(ownDisplay, request.displayName)) return {false, ownDisplay};
  BringMainWindowForward(request);
  return {true, ownDisplay};
}

int HandOverToRunningCopy(const std::string& folder, const platform::ActivationRequest& request,
                          std::FILE* notices) {
  const platform::KnockResult knock = platform::KnockOnFirstCopy(folder, request);
  switch (knock.outcome) {
    case platform::KnockOutcome::BroughtForward:
      // A reply without a display name falls back to the requesting display, since a copy comes
      // forward only for a request from its own.
      std::fprintf(
          notices, "pomuru: already running; brought it forward on %s\n",
          Shown(knock.displayName.empty() ? request.displayName : knock.displayName).c_str());
      return 0;
    case platform::KnockOutcome::RunsElsewhere:
      std::fprintf(notices, "pomuru: already running on %s, not on this one\n",
                   Shown(knock.displayName).c_str());
      TellElsewhere(knock.displayName);
      return 0;
    case platform::KnockOutcome::Unreachable:
      // Leaves the switch for the failure notice and exit code 1 below.
      break;
  }
  std::fprintf(notices, "pomuru: already running, but it could not be reached at %s: %s\n",
               knock.socketPath.c_str(), knock.reason.c_str());
  return kUnreachableExitCode;
}
