// pmtool: inspect, unpack and build the ".pm" image archives.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "ArchiveExtract.h"
#include "ArchiveInfo.h"
#include "ArchivePack.h"

namespace {

const char kHelp[] = R"(usage:
  pmtool info FILE            kind, table, image sizes; names, animations and lines
  pmtool extract FILE DIR     every picture as DIR/image_NNN.png (indexed, index 0
                              transparent), texts as UTF-8 files, and DIR/manifest.txt
  pmtool pack MANIFEST OUT    builds a character, frame or button archive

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

int Usage() {
  std::fputs(kHelp, stderr);
  return 2;
}

int Fail(const std::string& error) {
  std::fprintf(stderr, "pmtool: %s\n", error.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string command = argc > 1 ? argv[1] : "";
  std::string error;
  if (command == "--help" || command == "-h" || command == "help") {
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (command == "info" && argc == 3) {
    return PrintArchiveInfo(argv[2], std::cout, error) ? 0 : Fail(error);
  }
  if (command == "extract" && argc == 4) {
    return ExtractArchive(argv[2], argv[3], error) ? 0 : Fail(error);
  }
  if (command == "pack" && argc == 4) {
    return PackArchive(argv[2], argv[3], error) ? 0 : Fail(error);
  }
  return Usage();
}
