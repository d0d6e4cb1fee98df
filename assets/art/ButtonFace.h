#pragma once
// A skinned button picture in one of its looks, with its icon or label.
#include <functional>

#include "Picture.h"

namespace art {

enum class ButtonLook { Normal, Pressed, Hover, Disabled };

// Draws the face of a width by height button with rounded corners of the given
// radius (the corners stay transparent, so the button's region follows them);
// drawLabel paints the icon or label centred on the point it is given.
Picture DrawButtonFace(int width, int height, int radius, Rgb base, ButtonLook look,
                       const std::function<void(Picture&, int, int)>& drawLabel);

}  // namespace art
