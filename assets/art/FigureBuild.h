#pragma once
// The sizes of the figure at each stage of growth, in pixels.

namespace art {

struct FigureBuild {
  double headRadius;
  double torso;
  double legs;
  double shoulderHalf;
};

// Stage 0 (toddler) to 5 (final); stages outside are clamped.
FigureBuild BuildOfStage(int stage);

}  // namespace art
