#pragma once
// A fresh 0700 folder under /tmp for one test, removed with the object.
#include <stdlib.h>

#include <filesystem>
#include <string>

class PrivateFolder {
 public:
  PrivateFolder() {
    char pattern[] = "/tmp/pomuru-test-XXXXXX";
    const char* made = mkdtemp(pattern);  // mkdtemp makes it 0700
    if (made != nullptr) path_ = made;
  }
  ~PrivateFolder() {
    if (!path_.empty()) std::filesystem::remove_all(path_);
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};
