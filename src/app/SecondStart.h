#pragma once
// A start that finds the save folder locked hands over to the copy that holds
// it, and that copy answers: it comes forward on its own display, or says
// where it runs so that the start on another display can tell its user.
#include <cstdio>
#include <string>

#include "platform/window/ActivationRequest.h"
#include "platform/system/KnockMessage.h"

// The running copy's answer on its loop. `ownDisplay` is the display it runs on.
platform::KnockAnswer AnswerSecondStart(const std::string& ownDisplay,
                                        const platform::ActivationRequest& request);

// In the second start: knocks on the copy that holds `folder`, writes one line
// on `notices` saying what became of it, and on another display says so in a
// box on this one. The exit code: 0 when the running copy answered, else 1.
int HandOverToRunningCopy(const std::string& folder, const platform::ActivationRequest& request,
                          std::FILE* notices);
