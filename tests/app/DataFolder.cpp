/*
 * Gives each test a private folder with the data files the program needs, and translates between
 * SavedGame and the 48 bytes of the save file. The constructor fills the folder and the destructor
 * deletes it with everything written since, so the object must outlive the program that runs in
 * it. WriteSave and ReadSave spell out the same layout separately, and a change to one has to be
 * made in the other.
 */
#include "DataFolder.h"

#include <stdlib.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr const char* kDataFiles[] = {"Rika.pm", "Frame.pm", "Button.pm", "Back.bmp"};
// 4 bytes of id, 8 of window position, 1 for stay-on-top, 24 of collection and 11 of pet make 48.
constexpr std::size_t kSaveSize = 48;

// Lowest byte first, whatever the machine's own order: 48 is stored as 48, 0, 0, 0. Shifting the
// unsigned form keeps negative positions well defined.
void PutInt32(std::vector<std::uint8_t>& bytes, std::size_t at, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

std::int32_t GetInt32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
  return static_cast<std::int32_t>(bits);
}

// A missing file gives an empty vector, which ReadSave then turns down by its size.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

DataFolder::DataFolder() {
  // A writable array, because mkdtemp replaces the X's in place with the name it chose.
  char pattern[] = "/tmp/pomuru-app-test-XXXXXX";
  path_ = mkdtemp(pattern);
  for (const char* name : kDataFiles) {
    std::filesystem::copy_file(std::filesystem::path(POMURU_DATA_DIR) / name,
                               std::filesystem::path(path_) / name);
  }
}

DataFolder::~DataFolder() { std::filesystem::remove_all(path_); }

void DataFolder::Remove(const std::string& name) const {
  std::filesystem::remove(std::filesystem::path(path_) / name);
}

bool DataFolder::Exists(const std::string& name) const {
  return std::filesystem::exists(std::filesystem::path(path_) / name);
}

void DataFolder::WriteSave(const SavedGame& saved) const {
  std::vector<std::uint8_t> bytes(kSaveSize, 0);
  // The save carries the id of the character it belongs to, taken from the same archive the folder
  // holds.
  std::memcpy(bytes.data(), DefaultCharacter().characterId.data(), 4);
  PutInt32(bytes, 4, saved.windowX);
  PutInt32(bytes, 8, saved.windowY);
  bytes[12] = saved.stayOnTop;
  std::memcpy(bytes.data() + 13, saved.collection.data(), saved.collection.size());
  const SavedPet& pet = saved.pet;
  // The order here is the order in the file, from byte 37 on, and must stay the same as in
  // ReadSave.
  const std::uint8_t packed[] = {pet.brains,  pet.strength, pet.charm,       pet.fullness,
                                 pet.stamina, pet.mood,     pet.day,         pet.affection,
                                 pet.hour,    pet.form,     pet.finishedByte};
  std::memcpy(bytes.data() + 37, packed, sizeof packed);
  // The temporary stream is closed at the end of the statement, so the file is complete when the
  // method returns.
  std::ofstream(std::filesystem::path(path_) / "SaveData.dat", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(kSaveSize));
}

std::optional<SavedGame> DataFolder::ReadSave() const {
  const std::vector<std::uint8_t> bytes = ReadBytes(std::filesystem::path(path_) / "SaveData.dat");
  // Missing, short and overlong files all count as no save.
  if (bytes.size() != kSaveSize) return std::nullopt;
  SavedGame saved;
  saved.windowX = GetInt32(bytes, 4);
  saved.windowY = GetInt32(bytes, 8);
  saved.stayOnTop = bytes[12];
  std::memcpy(saved.collection.data(), bytes.data() + 13, saved.collection.size());
  SavedPet& pet = saved.pet;
  std::uint8_t* fields[] = {&pet.brains,  &pet.strength, &pet.charm,       &pet.fullness,
                            &pet.stamina, &pet.mood,     &pet.day,         &pet.affection,
                            &pet.hour,    &pet.form,     &pet.finishedByte};
  // For example, stamina is the fifth field and comes from byte 37 + 4 = 41.
  for (std::size_t i = 0; i < std::size(fields); ++i) *fields[i] = bytes[37 + i];
  return saved;
}

const CharacterArchive& DefaultCharacter() {
  // Read and decoded at the first call, then shared for the rest of the process.
  static const CharacterArchive character = [] {
    CharacterArchive archive;
    const std::vector<std::uint8_t> bytes =
        ReadBytes(std::filesystem::path(POMURU_DATA_DIR) / "Rika.pm");
    DecodeCharacterArchive(bytes, archive);
    return archive;
  }();
  return character;
}
