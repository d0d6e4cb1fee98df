// assetgen: draws the default character, skins, background and icons.
//   assetgen --out DIR [--texts DIR]   writes Rika.pm, Frame.pm, Button.pm, Back.bmp and icons
//   assetgen --sheets DIR [--texts DIR] writes the contact sheets
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "AssetSet.h"
#include "CharacterTexts.h"
#include "IconSet.h"
#include "SheetWriter.h"
#include "platform/system/StandardOptions.h"

namespace {

// Runs up to three independent jobs from pairs of option and value: the icon, then the contact
// sheets, then the full asset set. The first job to fail prints its reason to stderr and ends the
// run with 1, so the jobs after it never start, while a bad command line gives 2. The sheets and
// the assets each load their own copy of the character texts from the same folder.
constexpr const char* kHelp =
    "usage: assetgen --out DIR [--texts DIR] | --sheets DIR [--texts DIR] | --icon FILE\n"
    "\n"
    "  --out DIR     write Rika.pm, Frame.pm, Button.pm, Back.bmp and the icons\n"
    "  --texts DIR   the character's texts (default: assets/rika)\n"
    "  --sheets DIR  write a contact sheet of every archive\n"
    "  --icon FILE   write the program's icon as SVG\n";

int Usage() {
  std::fputs(kHelp, stderr);
  return 2;
}

int Generate(const std::string& out, const std::string& textsFolder) {
  assetgen::CharacterTexts texts;
  std::string error;
  if (!assetgen::LoadCharacterTexts(textsFolder, texts, error)) {
    std::fprintf(stderr, "assetgen: %s\n", error.c_str());
    return 1;
  }
  // Absent text files do not fail the run: loading has already succeeded with placeholders, and
  // each such file is only noted on stderr.
  for (const std::string& file : texts.placeholders) {
    std::fprintf(stderr, "assetgen: note: %s/%s not found, using placeholder texts\n",
                 textsFolder.c_str(), file.c_str());
  }
  assetgen::AssetSet assets;
  if (!assetgen::BuildAssets(texts, assets, error) || !assetgen::WriteAssets(assets, out, error)) {
    std::fprintf(stderr, "assetgen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Has to come before the pair loop, because a lone option makes argc 2 and the parity test below
  // would answer it with the usage error.
  if (const auto answered = platform::AnswerStandardOption(argc, argv, "assetgen", kHelp, stdout)) {
    return *answered;
  }
  std::string out, texts = "assets/rika", sheets, icon;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string_view option = argv[i];
    if (option == "--out") {
      out = argv[i + 1];
    } else if (option == "--texts") {
      texts = argv[i + 1];
    } else if (option == "--sheets") {
      sheets = argv[i + 1];
    } else if (option == "--icon") {
      icon = argv[i + 1];
    } else {
      return Usage();
    }
  }
  // argc counts the program name, so whole pairs make it odd: "--out DIR" gives 3. A trailing
  // option without its value gives an even count, which the loop above skips silently. --texts on
  // its own names no job, so it is refused too.
  if (argc % 2 == 0 || (out.empty() && sheets.empty() && icon.empty())) return Usage();
  if (!icon.empty() && assetgen::WriteIconSvg(icon) == 0) {
    std::fprintf(stderr, "assetgen: cannot write %s\n", icon.c_str());
    return 1;
  }
  std::error_code ignored;  // a folder that cannot be made shows up as a write error
  for (const std::string& folder : {out, sheets}) {
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  }
  if (!sheets.empty()) {
    std::string error;
    assetgen::CharacterTexts loaded;
    // The archive sheets need no texts and are written first, so they are already on disk if
    // loading the texts fails.
    if (!assetgen::WriteContactSheets(sheets, error) ||
        !assetgen::LoadCharacterTexts(texts, loaded, error) ||
        !assetgen::WriteSpeechSheet(sheets, loaded.speech, error)) {
      std::fprintf(stderr, "assetgen: %s\n", error.c_str());
      return 1;
    }
  }
  return out.empty() ? 0 : Generate(out, texts);
}
