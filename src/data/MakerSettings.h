#pragma once
// Who made the program, as the build sets it: one name for the greeting, the
// credits and the rights notice, and a web address for the missing-file
// warning and the status screen that is shown only when the build gives one.
#ifndef POMURU_MAKER_NAME
#define POMURU_MAKER_NAME "Orvalen"
#endif
#ifndef POMURU_MAKER_URL
#define POMURU_MAKER_URL ""
#endif

inline constexpr const char* kMakerName = POMURU_MAKER_NAME;
inline constexpr const char* kMakerWebAddress = POMURU_MAKER_URL;  // "" for none
inline constexpr const char* kGreetingCaption = POMURU_MAKER_NAME " からごあいさつ";
inline constexpr const char* kRightsNoticeFirstLine = "Copyright (C) " POMURU_MAKER_NAME;
inline constexpr const char* kRightsNoticeSecondLine = "All rights reserved.";
