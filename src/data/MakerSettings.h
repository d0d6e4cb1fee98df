#pragma once
// Who made the program, as the build sets it: the missing-file warning, the
// status screen's rights notice and web address, and the credits.
#ifndef POMURU_MAKER_NAME
#define POMURU_MAKER_NAME "Pomuru Project"
#endif
#ifndef POMURU_MAKER_URL
#define POMURU_MAKER_URL "https://pomuru.example/"
#endif

inline constexpr const char* kMakerName = POMURU_MAKER_NAME;
inline constexpr const char* kMakerWebAddress = POMURU_MAKER_URL;
inline constexpr const char* kRightsNoticeFirstLine = "Copyright (C) " POMURU_MAKER_NAME;
inline constexpr const char* kRightsNoticeSecondLine = "All rights reserved.";
