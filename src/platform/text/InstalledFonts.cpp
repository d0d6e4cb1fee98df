/*
 * Answers from fontconfig which file holds a family, and where files with given names lie. Both
 * lookups share one configuration and give empty strings when it is missing. Each copies the paths
 * it finds into strings before destroying the fontconfig objects that own the characters.
 */
#include "platform/text/InstalledFonts.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace platform {
namespace {

struct ConfigDeleter {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};

// Null when fontconfig cannot load its configuration.
FcConfig* Configuration() {
  // A failed load is kept as well: the static is initialised once, so later calls get the same
  // null without another try.
  static const std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
  return config.get();
}

// A family name as fontconfig compares them: without blanks, ASCII case folded.
std::string FoldedName(const char* name) {
  // "IPA Gothic" and "IPAGothic" both become "ipagothic". Bytes outside A to Z, such as those of a
  // Japanese name in UTF-8, pass through unchanged.
  std::string folded;
  for (; *name; ++name) {
    if (*name == ' ') continue;
    folded += (*name >= 'A' && *name <= 'Z') ? static_cast<char>(*name - 'A' + 'a') : *name;
  }
  return folded;
}

bool FamilyMatches(FcPattern* font, const std::string& family) {
  const std::string wanted = FoldedName(family.c_str());
  FcChar8* name = nullptr;
  // A font may carry several family names, often one per language, so each index is tried until
  // fontconfig has no more.
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (FoldedName(reinterpret_cast<const char*>(name)) == wanted) return true;
  }
  return false;
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return path.substr(slash == std::string::npos ? 0 : slash + 1);
}

}  // namespace

std::string FindFamilyFile(const std::string& family) {
  FcConfig* config = Configuration();
  if (config == nullptr) return std::string();
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  if (pattern == nullptr) return std::string();
  // FcFontMatch expects both substitutions to have been applied to the pattern first.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* font = FcFontMatch(config, pattern, &result);
  FcChar8* file = nullptr;
  std::string path;
  // FcFontMatch gives the nearest font even for an unknown family, so the match counts only if it
  // bears the wanted name.
  if (font && FamilyMatches(font, family) &&
      FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch) {
    path = reinterpret_cast<const char*>(file);
  }
  if (font) FcPatternDestroy(font);
  FcPatternDestroy(pattern);
  return path;
}

std::vector<std::string> FindFontFiles(const std::vector<std::string>& fileNames) {
  std::vector<std::string> paths(fileNames.size());
  FcConfig* config = Configuration();
  if (config == nullptr) return paths;
  FcPattern* any = FcPatternCreate();
  FcObjectSet* fields = FcObjectSetBuild(FC_FILE, nullptr);
  // An empty pattern matches every font, and the object set limits what is returned to the file
  // path.
  FcFontSet* fonts = (any && fields) ? FcFontList(config, any, fields) : nullptr;
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
    const std::string candidate = reinterpret_cast<const char*>(file);
    const std::string name = BaseName(candidate);
    for (std::size_t k = 0; k < fileNames.size(); ++k) {
      // The first listed file of a name wins. The loop runs on after a hit, so a name asked for
      // twice gets its path in both places.
      if (paths[k].empty() && fileNames[k] == name) paths[k] = candidate;
    }
  }
  if (fonts) FcFontSetDestroy(fonts);
  if (fields) FcObjectSetDestroy(fields);
  if (any) FcPatternDestroy(any);
  return paths;
}

}  // namespace platform
