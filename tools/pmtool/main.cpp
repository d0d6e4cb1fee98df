// pmtool: inspect, unpack and build the ".pm" image archives.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "ArchiveExtract.h"
#include "ArchiveInfo.h"
#include "ArchivePack.h"
#include "Manifest.h"
#include "platform/system/StandardOptions.h"

namespace {

// Goes to stdout when help is asked for and to stderr from Usage. The text starts right after the
// opening bracket, so the output has no blank first line.
const char kHelp[] = R"(usage:
  pmtool info [--kind K] FILE         kind, table, image sizes; names, animations
                                      and lines
  pmtool extract [--kind K] FILE DIR  every picture as DIR/image_NNN.png (indexed,
                                      index 0 transparent), texts as UTF-8 files,
                                      and DIR/manifest.txt
  pmtool pack MANIFEST OUT            builds a character, frame or button archive
  pmtool --help | --version

The kind (character, frame or button) is told from the kind word and the shape
of the archive: a character whose id is PFRM or PBTN is still a character.
--kind K reads the file as kind K whatever it looks like.

The manifest is plain text, one statement a line; "#" starts a comment; file
names are relative to the manifest's folder and contain no spaces.

  kind character|frame|button
  id RIKA                       character id: 4 ASCII characters or 8 hex digits
  names FILE                    form names, one a line (25; missing lines empty)
  speech FILE                   speech lines, one a line (315)
  letters FILE                  letter lines, one a line (192)
  animation ID FIRST COUNT SEQ  animation 0-9: firstImage, imageCount (1-4) and
                                the frame sequence, for example 0,1,0,1
  colour INDEX RED GREEN BLUE   frame skin colour 0-7, values 0-255
  image FILE                    a PNG picture for the next table entry

Texts are UTF-8 and stored as Shift-JIS: at most 24 bytes a form name and 31 a
line; a line break inside a line is written \n. A character archive needs at
least 48 images (24 forms of P images each, then 24 collection pictures), a frame
skin 38, a button skin 41. Indexed PNGs are taken as they are; other pictures are
reduced to 255 colours, pixels with alpha below 128 becoming index 0.
)";

// Exit status 2 marks a command line that could not be understood, and 1 (from Fail) an operation
// that was tried and failed.
int Usage() {
  std::fputs(kHelp, stderr);
  return 2;
}

// Returns the exit status, so main can report an error and leave in a single return.
int Fail(const std::string& error) {
  std::fprintf(stderr, "pmtool: %s\n", error.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Runs before the tool's own parsing. A returned value means the option has been answered and is
  // the exit status.
  if (const auto answered = platform::AnswerStandardOption(argc, argv, "pmtool", kHelp, stdout)) {
    return *answered;
  }
  std::vector<std::string> args(argv + 1, argv + argc);
  const std::string command = args.empty() ? "" : args[0];
  std::string error;
  if (command == "-h" || command == "help") {
    std::fputs(kHelp, stdout);
    return 0;
  }
  std::optional<ArchiveKind> kind;
  // The option is recognised only directly after the command. The size check keeps args[1] and
  // args[2] in range.
  if (args.size() >= 3 && args[1] == "--kind") {
    ArchiveKind forced;
    if (!ParseArchiveKind(args[2], forced)) return Fail("unknown kind " + args[2]);
    kind = forced;
    // With the option and its word removed, "info --kind frame a.pm" becomes "info a.pm", so the
    // argument counts below hold with or without it.
    args.erase(args.begin() + 1, args.begin() + 3);
  }
  // An empty kind leaves the detection to the archive's contents. The archive functions return 1
  // for success, the reverse of an exit status.
  if (command == "info" && args.size() == 2) {
    return PrintArchiveInfo(args[1], std::cout, error, kind) ? 0 : Fail(error);
  }
  if (command == "extract" && args.size() == 3) {
    return ExtractArchive(args[1], args[2], error, kind) ? 0 : Fail(error);
  }
  // The manifest states the kind itself, so pack combined with --kind falls through to the usage
  // text.
  if (command == "pack" && !kind && args.size() == 3) {
    return PackArchive(args[1], args[2], error) ? 0 : Fail(error);
  }
  return Usage();
}
