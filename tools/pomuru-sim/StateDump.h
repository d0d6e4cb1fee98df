#pragma once
// The dump command's line: the pet, the game flow, the balloon, the caption,
// the twelve buttons, the main window, the open dialogs and the system
// message boxes, with every text turned into UTF-8.
#include <optional>
#include <span>
#include <string>

#include "platform/headless/HeadlessBackend.h"

struct DumpInput {
  std::span<const platform::RecordedMessageBox> newMessageBoxes;
  std::optional<int> exitCode;  // set once the program has ended
};

std::string DumpState(const DumpInput& input);
