#pragma once
// Loading the frame skin "Frame.pm" (the twelve pictures used from start-up,
// the offsets of the pictures that dialogs read when they are built, and the
// eight colours) and the pet-area background "Back.bmp" into LoadedData.
#include <cstdint>

#include "data/LoadedData.h"

inline constexpr const char* kFrameSkinName = "Frame.pm";
inline constexpr const char* kPetAreaBackgroundName = "Back.bmp";
inline constexpr std::int32_t kPetAreaSide = 112;

// Loads "Frame.pm" from data's folders into data, with pictures for `window`.
// true, or false when it is missing or damaged (a warning has been shown).
[[nodiscard]] bool LoadFrameSkin(LoadedData& data, platform::WindowHandle window);

// Loads "Back.bmp" without mask into petAreaBackground and keeps at most its
// top-left 112 x 112 pixels. false, silently, when there is none.
[[nodiscard]] bool LoadPetAreaBackground(LoadedData& data, platform::WindowHandle window);

// Frees the twelve frame-skin sprites and the background (shutdown).
void ReleaseFrameSkin(LoadedData& data);
