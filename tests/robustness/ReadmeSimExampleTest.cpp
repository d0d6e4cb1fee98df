// The README's simulator example, run as a reader would from the top of a
// checkout after ./run.sh has left a save in build/bin: it plays on a copy
// of the data files and leaves that save as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "DataFolder.h"
#include "support/FileText.h"

namespace {

namespace fs = std::filesystem;

// The indented command line of the README that runs build/bin/pomuru-sim.
std::string ExampleLine() {
  std::istringstream readme(FileText(fs::path(POMURU_SOURCE_DIR) / "README.md"));
  for (std::string line; std::getline(readme, line);) {
    if (line.starts_with("    ") && line.find("build/bin/pomuru-sim") != std::string::npos) {
      return line.substr(4);
    }
  }
  return "";
}

TEST(ReadmeSimExample, PlaysACopyAndLeavesTheSaveOfRunShAlone) {
  const std::string example = ExampleLine();
  ASSERT_FALSE(example.empty()) << "README.md has no indented pomuru-sim example";
  DataFolder bin;  // build/bin as ./run.sh leaves it: the data files and a save
  SavedGame saved;
  saved.pet.day = 7;
  saved.pet.brains = 77;
  bin.WriteSave(saved);
  const fs::path bytesBefore = fs::path(bin.Path()) / "SaveData.dat";
  const std::string saveBefore = FileText(bytesBefore);
  fs::copy_file(POMURU_SIM, fs::path(bin.Path()) / "pomuru-sim");

  const fs::path checkout =
      fs::path(bin.Path()).parent_path() / (fs::path(bin.Path()).filename().string() + "-checkout");
  fs::create_directories(checkout / "build");
  fs::create_directory_symlink(bin.Path(), checkout / "build" / "bin");
  const std::string command = "cd '" + checkout.string() + "' && " + example;
  std::FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  for (int c; (c = std::fgetc(pipe)) != EOF;) out += static_cast<char>(c);
  const int status = pclose(pipe);
  fs::remove_all(checkout);
  fs::remove(fs::path(bin.Path()) / "pomuru-sim");

  EXPECT_EQ(status, 0) << example << "\n" << out;
  const nlohmann::json dump = nlohmann::json::parse(out, nullptr, false);
  ASSERT_FALSE(dump.is_discarded()) << out;
  EXPECT_EQ(dump["exited"], false);
  EXPECT_EQ(dump["pet"]["day"], 0) << "played the save of ./run.sh";
  EXPECT_EQ(FileText(bytesBefore), saveBefore);
}

}  // namespace
