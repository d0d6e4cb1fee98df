#pragma once
// A plain button skin for when no "Button.pm" is at hand: rounded shapes in
// one colour per button, darker when pressed, lighter on hover, grey when
// disabled.
#include <string>

// Writes the archive to `path`. 1, or 0 with `error` set.
int WritePlaceholderButtonSkin(const std::string& path, std::string& error);
