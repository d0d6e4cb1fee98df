#pragma once
// The one saved game, "SaveData.dat": window place, stay-on-top, collection and
// the packed pet, 48 bytes.
#include <optional>
#include <string>

inline constexpr const char* kSaveFileName = "SaveData.dat";

// Writes the save. 1, or 0 when it could not be written (a warning has been
// shown). The old save is replaced only by a complete new one.
int SaveGame();
// Why a save was not written: the file and the system's reason.
struct SaveFailure {
  std::string path;
  std::string reason;
};

// The same without the warning, for when nobody is left to read it (the
// session is ending): nothing when written, else why not.
std::optional<SaveFailure> SaveGameSilently();

// Reads the save into the game state and, when it belongs to the loaded
// character, the pet and the collection. 1 when there was a file, 0 otherwise
// (nothing is shown).
int LoadGame();
