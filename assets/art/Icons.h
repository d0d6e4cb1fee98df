#pragma once
// The little pictures that say what a button or a gauge is about, each drawn
// centred on (cx, cy).
#include "Picture.h"

namespace art {

void DrawDumbbellIcon(Picture& p, int cx, int cy);
void DrawBookIcon(Picture& p, int cx, int cy);
void DrawHeartIcon(Picture& p, int cx, int cy);
void DrawMirrorIcon(Picture& p, int cx, int cy);  // charm: looking her best
void DrawPraiseIcon(Picture& p, int cx, int cy);  // a flower-ringed star: "well done"
void DrawCupIcon(Picture& p, int cx, int cy);
void DrawSaveIcon(Picture& p, int cx, int cy);
void DrawRestartIcon(Picture& p, int cx, int cy);
void DrawAlbumIcon(Picture& p, int cx, int cy);
void DrawStatusIcon(Picture& p, int cx, int cy);
void DrawMinimiseIcon(Picture& p, int cx, int cy);
void DrawPinIcon(Picture& p, int cx, int cy);
void DrawCloseIcon(Picture& p, int cx, int cy);
void DrawSmallHeartIcon(Picture& p, int cx, int cy);
void DrawBoltIcon(Picture& p, int cx, int cy);      // stamina
void DrawSmallMugIcon(Picture& p, int cx, int cy);  // fullness: what the drink button fills
void DrawAngerIcon(Picture& p, int cx, int cy);

}  // namespace art
