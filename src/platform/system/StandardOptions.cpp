/*
 * Compares the single argument as a whole, so "--help" with anything after it is left to the
 * program.
 */
#include "StandardOptions.h"

#include <string_view>

namespace platform {

const char* ProgramVersion() { return POMURU_VERSION; }

std::optional<int> AnswerStandardOption(int argc, char** argv, const char* program,
                                        const char* help, std::FILE* out) {
  // argc counts the program's name too, so 2 means one argument.
  if (argc != 2) return std::nullopt;
  const std::string_view option = argv[1];
  if (option == "--help") {
    std::fputs(help, out);
  } else if (option == "--version") {
    std::fprintf(out, "%s %s\n", program, ProgramVersion());
  } else {
    return std::nullopt;
  }
  return 0;
}

}  // namespace platform
