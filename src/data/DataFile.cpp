/*
 * Opens or reads data files by bare name and turns each kind of failure into a warning for the
 * user: missing, damaged or out of memory. Callers get only a null stream or false, and need not
 * report again unless they asked OpenDataFile to be silent.
 */
#include "data/DataFile.h"

#include <cstring>
#include <string>

#include "data/DataFolders.h"
#include "data/ErrorReport.h"
#include "data/FileBytes.h"
#include "data/MakerSettings.h"
#include "data/RegularFile.h"
#include "platform/text/ShiftJis.h"

namespace {

constexpr char kMissingFileText[] =
    "ファイル %s が開けません。\n\n＜ひとくちメモ＞\n%s は実行ファイル %s と\n"
    "同じフォルダに存在しなければいけません。\n\n%s は下記サイトでも入手可能です。\n%s";
// A build that names no web address points to none.
constexpr char kMissingFileTextWithoutSite[] =
    "ファイル %s が開けません。\n\n＜ひとくちメモ＞\n%s は実行ファイル %s と\n"
    "同じフォルダに存在しなければいけません。";

// The running program's own file name, which the missing-file text points to.
const char* ExecutableName() {
  // Worked out once and kept for the program's life, so the returned pointer stays valid.
  static const std::string name = [] {
    std::string full = RunningExecutablePath(nullptr);
    if (full.empty()) return std::string("pomuru");
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
    // text.
    return full.substr(full.find_last_of('/') + 1);
  }();
  return name.c_str();
}

// The arguments must follow the order of the %s places in each text: five with the address, three
// without.
void ReportMissing(const char* name) {
  if (*POMURU_MAKER_URL == '\0') {
    ShowWarning(kMissingFileTextWithoutSite, name, name, ExecutableName());
    return;
  }
  ShowWarning(kMissingFileText, name, name, ExecutableName(), name,
              kMakerWebAddress);
}

}  // namespace

std::FILE* OpenDataFile(const DataFolders& folders, const char* name, const char* mode,
                        WhenMissing missing) {
  // The report names the bare file, wherever the data folder is.
  const std::string path = folders.DataPath(name);
  // "rb" opens for reading only and "r+b" for writing too. Other modes go to fopen with "e" added,
  // as in "wbe", so that programs started later do not inherit the file.
  std::FILE* file = mode[0] == 'r'
                        ? OpenRegularStream(path.c_str(), std::strchr(mode, '+') != nullptr)
                        : std::fopen(path.c_str(), (std::string(mode) + "e").c_str());
  if (file == nullptr && missing == WhenMissing::Warn) ReportMissing(name);
  return file;
}

bool ReadDataFile(const DataFolders& folders, const char* name, std::uint64_t maxBytes,
                  std::vector<std::uint8_t>& bytes) {
  // Read-only: an installed program's folder is not writable.
  switch (ReadRegularFile(folders.DataPath(name).c_str(), maxBytes, bytes)) {
    case FileRead::Read:
      return true;
    case FileRead::TooLarge:
      ShowDamagedFile(name);
      return false;
    case FileRead::NoMemory:
      ShowNoMemoryFor(name);
      return false;
    // Both leave the switch and end in the missing-file warning below.
    case FileRead::Unopenable:
    case FileRead::Failed:
      break;
  }
  ReportMissing(name);
  return false;
}

bool ReportDecodeOutcome(const char* name, const FileSource& source, DecodeStatus status) {
  if (status.Ok()) return true;
  // Asked before blaming the contents, since a read that failed also makes the decode fail.
  if (source.ReadFailed()) {
    ReportMissing(name);
  } else {
    ShowDamagedFile(name);
  }
  return false;
}
