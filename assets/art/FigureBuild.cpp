/*
 * Looks up the figure's pixel sizes by growth stage, clamping the stage so the table index stays
 * within 0 to 5.
 */
#include "FigureBuild.h"

#include <algorithm>

namespace art {

FigureBuild BuildOfStage(int stage) {
  static const FigureBuild builds[6] = {{11, 8, 4, 4.6},   {13, 11, 8, 5.8},  {14, 13, 11, 6.6},
                                        {15, 15, 14, 7.4}, {16, 17, 17, 8.2}, {17, 18, 19, 9.0}};
  return builds[std::clamp(stage, 0, 5)];
}

}  // namespace art
