#include "app/Autostart.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>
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

// The length of the UTF-8 sequence that `lead` starts and the lowest code
// point it may carry (shorter forms are refused); 0 for no lead byte.
std::pair<std::size_t, char32_t> SequenceOf(unsigned char lead) {
  if (lead < 0x80) return {1, 0};
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80};
  if (lead >= 0xE0 && lead <= 0xEF) return {3, 0x800};
  if (lead >= 0xF0 && lead <= 0xF4) return {4, 0x10000};
  return {0, 0};
}

// Every value of a desktop entry is UTF-8; the desktop drops a key that is not.
bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const auto [length, lowest] = SequenceOf(lead);
    if (length == 0 || i + length > text.size()) return false;
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      point = (point << 6) | (next & 0x3F);
    }
    if (point < lowest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

// Why a path cannot go into the entry, or empty. The desktop's launcher
// looks the program up by its Exec word before undoing "%%", so a program
// path with a per cent sign is never found.
std::string PathRefusal(const char* what, std::string_view path, bool isProgram) {
  const std::string named = std::string(what) + " " + std::string(path);
  if (!IsUtf8(path)) return named + " is not UTF-8, which a desktop entry needs";
  if (HoldsControlCharacter(path)) return named + " holds a control character";
  if (isProgram && path.find('%') != std::string_view::npos) {
    return named + " holds %, which the desktop's launcher refuses";
  }
  return "";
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

bool WriteAll(int descriptor, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t step = write(descriptor, text.data() + written, text.size() - written);
    if (step < 0 && errno == EINTR) continue;
    if (step <= 0) return false;
    written += static_cast<std::size_t>(step);
  }
  return true;
}

// A temporary file beside `path` renamed over it, so that a session starting
// meanwhile reads the old entry or the new one, never half of one.
bool ReplaceFile(const std::string& path, const std::string& text) {
  std::string temporary = path + ".XXXXXX";
  std::vector<char> name(temporary.begin(), temporary.end());
  name.push_back('\0');
  const int descriptor = mkstemp(name.data());
  if (descriptor < 0) return false;
  temporary = name.data();
  const bool written =
      WriteAll(descriptor, text) && fchmod(descriptor, 0644) == 0 && fsync(descriptor) == 0;
  const bool closed = close(descriptor) == 0;
  if (!written || !closed || rename(temporary.c_str(), path.c_str()) != 0) {
    const int cause = errno;
    unlink(temporary.c_str());
    errno = cause;
    return false;
  }
  return true;
}

std::string Failure(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

}  // namespace

std::string AutostartEntryPath() {
  const std::string folder = AutostartFolder();
  return folder.empty() ? "" : folder + "/" + kEntryName;
}

std::string AutostartRefusal(const std::string& programPath, const std::string& workingFolder) {
  std::string refusal = PathRefusal("the program's path", programPath, true);
  if (refusal.empty()) refusal = PathRefusal("the working folder", workingFolder, false);
  return refusal;
}

std::string AutostartEntryText(const std::string& programPath, const std::string& workingFolder) {
  if (!AutostartRefusal(programPath, workingFolder).empty()) return "";
  std::string text =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name=Pomuru\n"
      "Name[ja]=リカのぽむる\n"
      "Comment=Raise リカ through one life of 20 days on your desktop\n"
      "Exec=" +
      ExecArgument(programPath) + "\n";
  // Once the program is removed, the session stops trying to start it.
  text += "TryExec=" + EscapeString(programPath) + "\n";
  if (!workingFolder.empty()) text += "Path=" + EscapeString(workingFolder) + "\n";
  text +=
      "Icon=pomuru\n"
      "Terminal=false\n";
  return text;
}

bool EnableAutostart(const std::string& programPath, const std::string& workingFolder,
                     std::string& error) {
  const std::string path = AutostartEntryPath();
  if (path.empty()) {
    error = "neither XDG_CONFIG_HOME nor HOME names a folder";
    return false;
  }
  if (std::string refusal = AutostartRefusal(programPath, workingFolder); !refusal.empty()) {
    error = "no autostart entry: " + refusal;
    return false;
  }
  const std::string text = AutostartEntryText(programPath, workingFolder);
  const std::string folder = path.substr(0, path.rfind('/'));
  if (!MakePrivateFolders(folder)) {
    error = Failure("cannot make", folder);
    return false;
  }
  if (!ReplaceFile(path, text)) {
    error = Failure("cannot write", path);
    return false;
  }
  return true;
}

bool DisableAutostart(std::string& error) {
  const std::string path = AutostartEntryPath();
  if (path.empty()) {
    error = "neither XDG_CONFIG_HOME nor HOME names a folder";
    return false;
  }
  if (unlink(path.c_str()) != 0 && errno != ENOENT) {
    error = Failure("cannot remove", path);
    return false;
  }
  return true;
}

namespace {

// The folder the entry starts the program in: none for an installed copy
// (any will do), this one for a copy beside its data files. False with
// `error` set when it cannot be had (longer than the system allows).
bool WorkingFolderFor(const DataFolders& folders, std::string& folder, std::string& error) {
  folder.clear();
  if (!folders.dataFolder.empty()) return true;
  char here[PATH_MAX];
  if (getcwd(here, sizeof here) == nullptr) {
    error = std::string("no autostart entry: cannot tell the working folder: ") +
            std::strerror(errno);
    return false;
  }
  folder = here;
  return true;
}

int TurnAutostartOn(const char* argv0, const DataFolders& folders, std::FILE* out,
                    std::FILE* err) {
  const std::string program = RunningExecutablePath(argv0);
  std::string folder;
  std::string error;
  if (program.empty()) {
    error = "cannot tell where the program file is";
  } else if (WorkingFolderFor(folders, folder, error) &&
             EnableAutostart(program, folder, error) == 1) {
    std::fprintf(out, "pomuru: starts with the desktop session (%s)\n",
                 AutostartEntryPath().c_str());
    // Not installed: the entry holds this very copy and its folder.
    if (!folder.empty()) {
      std::fprintf(err,
                   "pomuru: warning: this copy is not installed; the entry starts %s in %s "
                   "and stops working when they move\n",
                   program.c_str(), folder.c_str());
    }
    return 0;
  }
  std::fprintf(err, "pomuru: %s\n", error.c_str());
  return 1;
}

}  // namespace

int RunAutostartOption(int argc, char** argv, const DataFolders& folders, std::FILE* out,
                       std::FILE* err) {
  const std::string_view setting = argc == 3 ? argv[2] : "";
  if (argc != 3 || std::string_view(argv[1]) != "--autostart" ||
      (setting != "on" && setting != "off")) {
    std::fputs(kUsage, err);
    return 2;
  }
  if (setting == "on") return TurnAutostartOn(argv[0], folders, out, err);
  std::string error;
  if (DisableAutostart(error) == 1) {
    std::fprintf(out, "pomuru: no longer starts with the desktop session\n");
    return 0;
  }
  std::fprintf(err, "pomuru: %s\n", error.c_str());
  return 1;
}
