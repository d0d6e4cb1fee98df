#include "data/SaveFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <span>
#include <string>

#include "data/CharacterData.h"
#include "data/DataFile.h"
#include "data/DataFolders.h"
#include "data/ErrorReport.h"
#include "data/SaveRecord.h"
#include "game/GameState.h"
#include "pet/PetState.h"
#include "platform/core/ShiftJis.h"
#include "platform/core/Window.h"

namespace {

constexpr const char* kSaveFailedText =
    "セーブデータファイル %s が開けません。\n\n＜ひとくちメモ＞\n%s が読み取り専用に\n"
    "なっているとセーブ処理が失敗します。\nプロパティで確認してください。";

std::string SavePath() { return dataFolders.SavePath(kSaveFileName); }

// The new save is written beside the old one and renamed over it.
std::string SaveTempPath() { return SavePath() + ".new"; }

// A save marked read-only must not be replaced: rename would do it regardless.
bool SaveFileIsReadOnly(const char* path) {
  struct stat info;
  if (stat(path, &info) != 0) return false;  // none yet
  bool noWriteBits = (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  return noWriteBits || access(path, W_OK) != 0;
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
  const std::string path = SavePath();
  const std::string temp = SaveTempPath();
  if (SaveFileIsReadOnly(path.c_str()) || !MakeSaveFolder()) return 0;
  if (WriteDurably(temp.c_str(), bytes) && std::rename(temp.c_str(), path.c_str()) == 0) return 1;
  std::remove(temp.c_str());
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
  std::FILE* file = OpenDataFile(SavePath().c_str(), "rb", 0);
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
