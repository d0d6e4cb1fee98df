#pragma once
// A temporary working folder for one run of the program, holding copies of
// the default data files, and the save files written into it.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "data/CharacterArchive.h"

// The pet as the save file packs it, with the values of a fresh pet.
struct SavedPet {
  std::uint8_t brains = 30;
  std::uint8_t strength = 30;
  std::uint8_t charm = 30;
  std::uint8_t fullness = 50;
  std::uint8_t stamina = 100;
  std::uint8_t mood = 50;
  std::uint8_t day = 0;
  std::uint8_t affection = 30;
  std::uint8_t hour = 0;
  std::uint8_t form = 0;
  std::uint8_t finishedByte = 0;  // finished, plus 10 when addicted
};

struct SavedGame {
  std::int32_t windowX = 48;
  std::int32_t windowY = 32;
  std::uint8_t stayOnTop = 0;
  std::array<std::uint8_t, 24> collection{};
  SavedPet pet;
};

class DataFolder {
 public:
  DataFolder();  // with "Rika.pm", "Frame.pm", "Button.pm" and "Back.bmp"
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::string& Path() const { return path_; }
  void Remove(const std::string& name) const;
  bool Exists(const std::string& name) const;

  // "SaveData.dat" for the default character.
  void WriteSave(const SavedGame& saved) const;
  std::optional<SavedGame> ReadSave() const;

 private:
  std::string path_;
};

// The default character archive's tables (its id, its animations' lengths).
const CharacterArchive& DefaultCharacter();
