#pragma once
// The one saved game, "SaveData.dat": window place, stay-on-top, collection and
// the packed pet, 48 bytes.
#include <optional>
#include <string>

#include "data/DataFolders.h"
#include "data/ImageArchive.h"
#include "data/SaveRecord.h"
#include "game/GameState.h"
#include "platform/graphics/Geometry.h"

inline constexpr const char* kSaveFileName = "SaveData.dat";

// Writes `record` as the save in `folders`' save folder. true, or false when it
// could not be written (a warning has been shown). The old save is replaced only by
// a complete new one.
[[nodiscard]] bool SaveGame(const DataFolders& folders, const SaveRecord& record);
// Why a save was not written: the file and the system's reason.
struct SaveFailure {
  std::string path;
  std::string reason;
};

// The same without the warning, for when nobody is left to read it (the
// session is ending): nothing when written, else why not.
std::optional<SaveFailure> SaveGameSilently(const DataFolders& folders, const SaveRecord& record);

// The save in `folders`' save folder, every field within what the game
// writes; none when there is no readable file (nothing is shown).
std::optional<SaveRecord> LoadGame(const DataFolders& folders);

// The record that saves `state` for `character`, with the window's top-left
// corner at `windowPlace`.
SaveRecord RecordOf(const GameState& state, const FourBytes& character, platform::Point windowPlace);

// Takes the window's place and stay-on-top from `record` into `state` and,
// when the record belongs to `character`, the pet and the collection.
void ApplyRecord(const SaveRecord& record, const FourBytes& character, GameState& state);
