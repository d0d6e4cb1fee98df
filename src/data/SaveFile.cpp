#include "data/SaveFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <span>
#include <string>

#include "app/DataFile.h"
#include "app/ErrorReport.h"
#include "data/CharacterData.h"
#include "platform/core/ShiftJis.h"
#include "platform/core/Window.h"

#include "data/SaveRecord.h"
#include "app/GameState.h"
#include "pet/PetState.h"

namespace {

constexpr const char* kSaveFailedText =
    "セーブデータファイル %s が開けません。\n\n＜ひとくちメモ＞\n%s が読み取り専用に\n"
    "なっているとセーブ処理が失敗します。\nプロパティで確認してください。";

// The new save is written beside the old one and renamed over it.
const std::string kSaveTempName = std::string(kSaveFileName) + ".new";

// A save marked read-only must not be replaced: rename would do it regardless.
bool SaveFileIsReadOnly() {
  struct stat info;
  if (stat(kSaveFileName, &info) != 0) return false;  // none yet
  bool noWriteBits = (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  return noWriteBits || access(kSaveFileName, W_OK) != 0;
}

SaveRecord CurrentRecord() {
  platform::Rect window = platform::GetWindowRect(mainWindow);
  SaveRecord record;
  record.characterId = characterData.characterId;
  record.windowX = window.left;
  record.windowY = window.top;
  record.stayOnTop = static_cast<std::uint8_t>(stayOnTop);
  std::copy(collection.begin(), collection.end(), record.collection.begin());
  petState.Pack(record.packedPet);
  return record;
}

// Writes, flushes to the disk and closes; 0 when any step fails.
int WriteDurably(const char* name, std::span<const std::uint8_t> bytes) {
  std::FILE* file = OpenDataFile(name, "wb", 0);
  if (file == nullptr) return 0;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = std::fflush(file) == 0 && ok;
  ok = fsync(fileno(file)) == 0 && ok;
  ok = std::fclose(file) == 0 && ok;
  return ok ? 1 : 0;
}

int ReplaceSaveFile(std::span<const std::uint8_t> bytes) {
  if (SaveFileIsReadOnly()) return 0;
  const char* temp = kSaveTempName.c_str();
  if (WriteDurably(temp, bytes) && std::rename(temp, kSaveFileName) == 0) return 1;
  std::remove(temp);
  return 0;
}

}  // namespace

int SaveGame() {
  SaveRecord record = CurrentRecord();
  if (!ReplaceSaveFile(record.Encode())) {
    ShowWarning(platform::Sjis(kSaveFailedText), kSaveFileName, kSaveFileName);
    return 0;
  }
  // A save that could not be written leaves the remembered place as it was.
  windowX = record.windowX;
  windowY = record.windowY;
  return 1;
}

int LoadGame() {
  std::FILE* file = OpenDataFile(kSaveFileName, "rb", 0);
  if (file == nullptr) return 0;
  std::array<std::uint8_t, kSaveRecordSize> bytes{};
  std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
  bool unreadable = std::ferror(file) != 0;  // a folder of that name opens, but does not read
  std::fclose(file);
  if (unreadable) return 0;
  SaveRecord record = SaveRecord::Decode(std::span(bytes.data(), got));
  windowX = record.windowX;
  windowY = record.windowY;
  stayOnTop = record.stayOnTop;
  if (record.BelongsTo(characterData.characterId)) {
    std::copy(record.collection.begin(), record.collection.end(), collection.begin());
    petState.Unpack(record.packedPet);
  }
  return 1;
}
