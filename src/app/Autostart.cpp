/*
 * Turns the desktop autostart entry on or off from the command line. Switching it on finds the
 * running program, builds the entry's text with the paths escaped, makes the folder and swaps the
 * new file into place; switching it off deletes the file. Both directions get the location from
 * AutostartEntryPath, so they act on the same file as long as the environment stays the same.
 * System call failures travel through errno, which has to survive until Failure turns it into a
 * message.
 */
#include "app/Autostart.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "data/DataFolders.h"

namespace {

constexpr const char* kEntryName = "pomuru.desktop";
constexpr const char* kUsage = "usage: pomuru [--autostart on|off]\n";

std::string AutostartFolder() {
  std::string config = FolderVariable("XDG_CONFIG_HOME");
  if (config.empty()) {
    const std::string home = HomeFolder();
    if (home.empty()) return "";
    config = home + "/.config";
  }
  return config + "/autostart";
}

bool HoldsControlCharacter(std::string_view text) {
  // The bytes are read as unsigned because a signed char would make the bytes of UTF-8 text
  // negative, below 0x20, and a path with Japanese letters would be refused.
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) return true;
  }
  return false;
}

// A value of type string: a backslash is written doubled.
std::string EscapeString(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    if (c == '\\') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

// One argument of the Exec key: quoted when it holds a reserved character, a
// per cent sign doubled so that it is no field code, then escaped as a string.
std::string ExecArgument(std::string_view argument) {
  constexpr std::string_view kReserved = " \t\"'\\><~|&;$*?#()`";
  std::string quoted;
  const bool needsQuotes = argument.find_first_of(kReserved) != std::string_view::npos;
  if (needsQuotes) quoted += '"';
  for (char c : argument) {
    if (needsQuotes && (c == '"' || c == '`' || c == '$' || c == '\\')) quoted += '\\';
    quoted += c;
    if (c == '%') quoted += '%';
  }
  if (needsQuotes) quoted += '"';
  // The two layers of escaping add up. The argument a$b becomes "a\$b" with its quotes and then
  // "a\\$b" in the file; a single backslash ends up as four.
  return EscapeString(quoted);
}

// write may take only part of the text, so the loop goes on from what was written. A call
// interrupted by a signal is repeated; another error, or no progress, gives 0.
int WriteAll(int descriptor, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t step = write(descriptor, text.data() + written, text.size() - written);
    if (step < 0 && errno == EINTR) continue;
    if (step <= 0) return 0;
    written += static_cast<std::size_t>(step);
  }
  return 1;
}

// A temporary file beside `path` renamed over it, so that a session starting
// meanwhile reads the old entry or the new one, never half of one.
int ReplaceFile(const std::string& path, const std::string& text) {
  std::string temporary = path + ".XXXXXX";
  // mkstemp fills in the X's inside its argument, so it gets a writable copy with a closing zero.
  std::vector<char> name(temporary.begin(), temporary.end());
  name.push_back('\0');
  const int descriptor = mkstemp(name.data());
  if (descriptor < 0) return 0;
  temporary = name.data();
  // mkstemp creates the file for its owner alone, hence the change to 0644. The fsync comes before
  // the rename so that the entry's name does not point at contents still missing from the disk
  // after a crash.
  const bool written =
      WriteAll(descriptor, text) == 1 && fchmod(descriptor, 0644) == 0 && fsync(descriptor) == 0;
  const bool closed = close(descriptor) == 0;
  if (!written || !closed || rename(temporary.c_str(), path.c_str()) != 0) {
    // unlink can change errno, and the caller's message is made from it, so the first cause is put
    // back.
    const int cause = errno;
    unlink(temporary.c_str());
    errno = cause;
    return 0;
  }
  return 1;
}

std::string Failure(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

}  // namespace

std::string AutostartEntryPath() {
  const std::string folder = AutostartFolder();
  return folder.empty() ? "" : folder + "/" + kEntryName;
}

std::string AutostartEntryText(const std::string& programPath, const std::string& workingFolder) {
  // The entry has one key to a line, so a line break inside a path would start a line of its own.
  // The empty result tells the caller that no entry can be written.
  if (HoldsControlCharacter(programPath) || HoldsControlCharacter(workingFolder)) return "";
  std::string text =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name=Pomuru\n"
      "Name[ja]=リカのぽむる\n"
      "Comment=Raise リカ through one life of 20 days on your desktop\n"
      "Exec=" +
      ExecArgument(programPath) + "\n";
  // Path is a plain string, not a command line, so it gets the string escaping without the quotes
  // and doubled per cent signs of Exec.
  if (!workingFolder.empty()) text += "Path=" + EscapeString(workingFolder) + "\n";
  text +=
      "Icon=pomuru\n"
      "Terminal=false\n";
  return text;
}

int EnableAutostart(const std::string& programPath, const std::string& workingFolder,
                    std::string& error) {
  const std::string path = AutostartEntryPath();
  if (path.empty()) {
    error = "neither XDG_CONFIG_HOME nor HOME names a folder";
    return 0;
  }
  const std::string text = AutostartEntryText(programPath, workingFolder);
  if (text.empty()) {
    error = "the program's path cannot be written in an autostart entry: " + programPath;
    return 0;
  }
  const std::string folder = path.substr(0, path.rfind('/'));
  if (MakePrivateFolders(folder) == 0) {
    error = Failure("cannot make", folder);
    return 0;
  }
  if (ReplaceFile(path, text) == 0) {
    error = Failure("cannot write", path);
    return 0;
  }
  return 1;
}

int DisableAutostart(std::string& error) {
  const std::string path = AutostartEntryPath();
  if (path.empty()) {
    error = "neither XDG_CONFIG_HOME nor HOME names a folder";
    return 0;
  }
  // A missing entry already is the wanted state, so ENOENT counts as success.
  if (unlink(path.c_str()) != 0 && errno != ENOENT) {
    error = Failure("cannot remove", path);
    return 0;
  }
  return 1;
}

int RunAutostartOption(int argc, char** argv, std::FILE* out, std::FILE* err) {
  // argv[2] is read only when there are three arguments; otherwise the empty setting leads to the
  // usage line.
  const std::string_view setting = argc == 3 ? argv[2] : "";
  if (argc != 3 || std::string_view(argv[1]) != "--autostart" ||
      (setting != "on" && setting != "off")) {
    std::fputs(kUsage, err);
    return 2;
  }
  std::string error;
  if (setting == "on") {
    const std::string program = RunningExecutablePath(argv[0]);
    // Started beside its data files, it is started there again.
    char here[PATH_MAX];
    // The folder is recorded only when no data folder is set. If getcwd fails, here holds nothing
    // usable, and the entry is written without a Path line.
    const bool besideData = dataFolders.dataFolder.empty() && getcwd(here, sizeof here) != nullptr;
    if (program.empty()) {
      error = "cannot tell where the program file is";
    } else if (EnableAutostart(program, besideData ? here : "", error) == 1) {
      std::fprintf(out, "pomuru: starts with the desktop session (%s)\n",
                   AutostartEntryPath().c_str());
      return 0;
    }
  } else if (DisableAutostart(error) == 1) {
    std::fprintf(out, "pomuru: no longer starts with the desktop session\n");
    return 0;
  }
  std::fprintf(err, "pomuru: %s\n", error.c_str());
  return 1;
}
