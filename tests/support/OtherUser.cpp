/*
 * Switches a process to user nobody and keeps executables where that user can reach them, in a
 * folder created on first use and deleted by a static object's destructor at normal exit.
 */
#include "OtherUser.h"

#include <grp.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

class PublicFolder {
 public:
  PublicFolder() {
    char pattern[] = "/tmp/pomuru-public-XXXXXX";
    if (mkdtemp(pattern) != nullptr) path_ = pattern;
    chmod(path_.c_str(), 0755);
  }
  ~PublicFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace

bool BecomeNobody() {
  // Groups go first and the user last: once setuid has dropped root, the process may no longer
  // change its groups.
  return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

const std::string& CopyForEveryone(const std::string& program) {
  static PublicFolder folder;
  static std::map<std::string, std::string> copies;
  auto [place, made] = copies.try_emplace(program);
  if (made) {
    const fs::path copy = folder.Path() / fs::path(program).filename();
    std::error_code error;
    fs::copy_file(program, copy, fs::copy_options::overwrite_existing, error);
    chmod(copy.c_str(), 0755);
    place->second = copy.string();
  }
  return place->second;
}

int RunAsNobody(const std::function<int()>& check) {
  const pid_t child = fork();
  if (child == 0) _exit(BecomeNobody() ? check() : 126);
  int status = 0;
  // A child ended by a signal also gives 126, so a crash in the check is not taken for its result.
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 126;
  return WEXITSTATUS(status);
}
