#pragma once
// Composition: the picture of a top-level window is its own pixels with its
// children above them in z-order, each clipped to its own region and to its
// parent's area. It runs once per loop turn, only for windows whose pictures
// changed, and hands the backend the changed rectangles.
#include <vector>

#include "platform/graphics/Geometry.h"
#include "platform/graphics/Region.h"
#include "platform/graphics/Surface.h"

namespace platform {

// Composes every changed top-level window and presents it.
void ComposeChangedWindows();
// What the message loop calls before it waits: ComposeChangedWindows, unless
// composition was made lazy (headless, where nothing looks at the pictures
// until the driver reads pixels, and the pixel calls compose first).
void ComposeBeforeWaiting();
void SetLazyComposition(bool lazy);
bool IsCompositionLazy();

// For backends and tests: the top-level windows bottom to top, a window's
// composed picture (null for a child or unknown window) and its region (null
// for none). Pictures are as of the last composition.
std::vector<WindowHandle> TopLevelWindows();
const Surface* ComposedPicture(WindowHandle window);
const Region* WindowRegion(WindowHandle window);

}  // namespace platform
