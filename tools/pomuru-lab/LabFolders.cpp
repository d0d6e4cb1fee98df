#include "LabFolders.h"

namespace fs = std::filesystem;

std::filesystem::path LabHomeFolder(const std::filesystem::path& programFolder) {
  // The frame skin marks a data folder, as it does for the program itself.
  std::error_code error;
  if (fs::exists(programFolder / "Frame.pm", error)) return programFolder;
  return (programFolder / ".." / "share" / "pomuru").lexically_normal();
}
