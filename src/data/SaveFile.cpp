#include "data/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "data/DataFile.h"
#include "data/DataFolders.h"
#include "data/ErrorReport.h"
#include "data/RegularFile.h"
#include "data/SaveRecord.h"
#include "data/SaveRecordCheck.h"
#include "game/GameState.h"
#include "pet/PetState.h"
#include "platform/text/ShiftJis.h"

namespace {

constexpr char kSaveFailedText[] =
    "セーブデータファイル %s が開けません。\n\n＜ひとくちメモ＞\n%s が読み取り専用に\n"
    "なっているとセーブ処理が失敗します。\nプロパティで確認してください。";

constexpr int kMaxLinkHops = 40;       // as the system allows
constexpr mode_t kNewFileMode = 0666;  // less the umask

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The file a save replaces: "SaveData.dat", or where its symbolic links lead,
// so that a link stays a link and its target gets the save. Empty for a loop.
std::string SaveTarget(const DataFolders& folders) {
  std::string path = folders.SavePath(kSaveFileName);
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    char link[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), link, sizeof link - 1);
    if (length < 0) return path;  // no link (or nothing yet): the file itself
    std::string next(link, static_cast<std::size_t>(length));
    path = next.starts_with('/') ? next : FolderOf(path) + next;
  }
  return "";
}

// The new save is written beside the file it replaces and renamed over it.
std::string TempPathFor(const std::string& target) { return target + ".new"; }

// The file a save replaces, as it stands now; none before the first save.
std::optional<struct stat> StatusOf(const std::string& target) {
  struct stat info;
  if (stat(target.c_str(), &info) != 0) return std::nullopt;
  return info;
}

// A save marked read-only must not be replaced: rename would do it regardless.
bool SaveFileIsReadOnly(const std::string& target, const struct stat& info) {
  bool noWriteBits = (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  return noWriteBits || access(target.c_str(), W_OK) != 0;
}

// The errno of the first step that failed, 0 when all went well.
int FirstError(int sofar, bool ok) { return sofar != 0 || ok ? sofar : (errno != 0 ? errno : EIO); }

// Writes all of `bytes` at the start of the open file, cuts it there and
// flushes it to the disk; closes it. The first step's errno that failed, or 0.
int WriteWholeAndClose(int descriptor, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  int error = 0;
  while (done < bytes.size()) {
    const ssize_t wrote =
        pwrite(descriptor, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      error = wrote == 0 ? ENOSPC : errno;  // nothing written: no room
      break;
    }
    done += static_cast<std::size_t>(wrote);
  }
  error = FirstError(error, ftruncate(descriptor, static_cast<off_t>(bytes.size())) == 0);
  error = FirstError(error, fsync(descriptor) == 0);
  error = FirstError(error, close(descriptor) == 0);
  return error;
}

// A folder that refuses new files may still hold a writable save: it is
// rewritten where it is. Only a save that exists can be, and only when the
// replacement could not even be created (a write that fails part way must
// not touch the old save). The replacement's errno tells why when neither works.
int RewriteInPlace(const std::string& target, std::span<const std::uint8_t> bytes,
                   int replacementError) {
  const int descriptor = OpenRegularFile(target.c_str(), true);
  return descriptor >= 0 ? WriteWholeAndClose(descriptor, bytes) : replacementError;
}

// 0 when the save was replaced, else the errno that tells why not.
int ReplaceSaveFile(const DataFolders& folders, std::span<const std::uint8_t> bytes) {
  const std::string target = SaveTarget(folders);
  if (target.empty()) return ELOOP;
  const std::optional<struct stat> existing = StatusOf(target);
  if (existing && SaveFileIsReadOnly(target, *existing)) return EACCES;
  if (!MakeSaveFolder(folders)) return errno != 0 ? errno : EACCES;
  const std::string temp = TempPathFor(target);
  const int descriptor =
      open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, kNewFileMode);
  if (descriptor < 0) return RewriteInPlace(target, bytes, errno);
  // The replacement keeps the old file's permissions.
  if (existing) fchmod(descriptor, existing->st_mode & 07777);
  int error = WriteWholeAndClose(descriptor, bytes);
  if (error == 0 && std::rename(temp.c_str(), target.c_str()) == 0) return 0;
  if (error == 0) error = errno;
  std::remove(temp.c_str());
  return error;
}

// What a save killed part way left behind.
void RemoveStaleTempFile(const DataFolders& folders) {
  const std::string target = SaveTarget(folders);
  if (!target.empty()) unlink(TempPathFor(target).c_str());
}

}  // namespace

bool SaveGame(const DataFolders& folders, const SaveRecord& record) {
  if (!SaveGameSilently(folders, record)) return true;
  ShowWarning(kSaveFailedText, kSaveFileName, kSaveFileName);
  return false;
}

std::optional<SaveFailure> SaveGameSilently(const DataFolders& folders, const SaveRecord& record) {
  errno = 0;
  const int error = ReplaceSaveFile(folders, record.Encode());
  if (error == 0) return std::nullopt;
  std::error_code ignored;
  return SaveFailure{std::filesystem::absolute(folders.SavePath(kSaveFileName), ignored).string(),
                     std::strerror(error)};
}

std::optional<SaveRecord> LoadGame(const DataFolders& folders) {
  RemoveStaleTempFile(folders);
  const std::string path = folders.SavePath(kSaveFileName);
  std::FILE* file = OpenRegularStream(path.c_str(), false);
  if (file == nullptr) return std::nullopt;
  std::array<std::uint8_t, kSaveRecordSize> bytes{};
  std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
  bool unreadable = std::ferror(file) != 0;  // a folder of that name opens, but does not read
  std::fclose(file);
  if (unreadable) return std::nullopt;
  return CheckedSaveRecord(SaveRecord::Decode(std::span(bytes.data(), got)));
}

SaveRecord RecordOf(const GameState& state, const FourBytes& character, platform::Point windowPlace) {
  SaveRecord record;
  record.characterId = character;
  record.windowX = windowPlace.x;
  record.windowY = windowPlace.y;
  record.stayOnTop = static_cast<std::uint8_t>(state.stayOnTop);
  std::copy(state.collection.begin(), state.collection.end(), record.collection.begin());
  state.petState.Pack(record.packedPet);
  return record;
}

void ApplyRecord(const SaveRecord& record, const FourBytes& character, GameState& state) {
  state.windowX = record.windowX;
  state.windowY = record.windowY;
  state.stayOnTop = record.stayOnTop;
  if (!record.BelongsTo(character)) return;
  std::copy(record.collection.begin(), record.collection.end(), state.collection.begin());
  state.petState.Unpack(record.packedPet);
}
