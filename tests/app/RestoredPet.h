#pragma once
// A run of the simulator on a pet restored from a save file: it starts without
// the greeting, in the animation its state calls for.
#include <memory>
#include <string>
#include <vector>

#include "DataFolder.h"
#include "SimSession.h"

struct RestoredPet {
  explicit RestoredPet(const SavedGame& saved, const std::vector<std::string>& arguments = {}) {
    folder.WriteSave(saved);
    sim = std::make_unique<SimSession>(folder.Path(), arguments);
  }
  explicit RestoredPet(const SavedPet& pet, const std::vector<std::string>& arguments = {})
      : RestoredPet(SavedGame{48, 32, 0, {}, pet}, arguments) {}

  DataFolder folder;
  std::unique_ptr<SimSession> sim;
};

inline std::string Ticks(int count) { return "tick " + std::to_string(count); }
