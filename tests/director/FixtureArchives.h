#pragma once
// The fixture's data files, written into the working folder: "Frame.pm",
// "Button.pm", "Rika.pm" (one 20 x 20 picture per form) and "Back.bmp".

namespace director_testing {

void WriteFixtureArchives();

}  // namespace director_testing
