#include "data/DataFile.h"

#include <memory>
#include <string>

#include "data/DataFolders.h"
#include "data/ErrorReport.h"
#include "data/FileBytes.h"
#include "data/MakerSettings.h"
#include "platform/core/ShiftJis.h"

namespace {

constexpr const char* kMissingFileText =
    "ファイル %s が開けません。\n\n＜ひとくちメモ＞\n%s は実行ファイル %s と\n"
    "同じフォルダに存在しなければいけません。\n\n%s は下記サイトでも入手可能です。\n%s";
// A build that names no web address points to none.
constexpr const char* kMissingFileTextWithoutSite =
    "ファイル %s が開けません。\n\n＜ひとくちメモ＞\n%s は実行ファイル %s と\n"
    "同じフォルダに存在しなければいけません。";

// The running program's own file name, which the missing-file text points to.
const char* ExecutableName() {
  static const std::string name = [] {
    std::string full = RunningExecutablePath(nullptr);
    if (full.empty()) return std::string("pomuru");
    return full.substr(full.find_last_of('/') + 1);
  }();
  return name.c_str();
}

void ReportMissing(const char* name) {
  if (*POMURU_MAKER_URL == '\0') {
    ShowWarning(platform::Sjis(kMissingFileTextWithoutSite), name, name, ExecutableName());
    return;
  }
  ShowWarning(platform::Sjis(kMissingFileText), name, name, ExecutableName(), name,
              kMakerWebAddress);
}

}  // namespace

std::FILE* OpenDataFile(const char* name, const char* mode, int reportMissing) {
  // The report names the bare file, wherever the data folder is.
  std::FILE* file = std::fopen(dataFolders.DataPath(name).c_str(), mode);
  if (file == nullptr && reportMissing) ReportMissing(name);
  return file;
}

int ReadDataFile(const char* name, std::vector<std::uint8_t>& bytes) {
  // Read-only: an installed program's folder is not writable.
  // Closed also when the read runs out of memory and unwinds.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenDataFile(name, "rb", 1), std::fclose);
  if (file == nullptr) return 0;
  int read = ReadAllBytes(file.get(), bytes);
  file.reset();
  if (!read) ReportMissing(name);
  return read;
}

int ReportDecodeOutcome(const char* name, const FileSource& source, DecodeStatus status) {
  if (status.Ok()) return 1;
  if (source.ReadFailed()) {
    ReportMissing(name);
  } else {
    ShowDamagedFile(name);
  }
  return 0;
}
