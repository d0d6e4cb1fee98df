/*
 * Turns the drawn art and the character's texts into the contents of four data files, then puts
 * them on disk with three icon pictures. BuildAssets comes first and works only in memory;
 * WriteAssets takes the AssetSet it filled. Skin and character pictures are converted to palette
 * images, while the background keeps full colour for its 24-bit file. Both functions stop at the
 * first failure and leave its message in error, so an AssetSet or a folder can be left partly
 * filled.
 */
#include "AssetSet.h"

#include <cstring>
#include <fstream>

#include "BackgroundArt.h"
#include "ButtonSkinArt.h"
#include "CharacterAnimations.h"
#include "CharacterArt.h"
#include "FrameSkinArt.h"
#include "PictureSurface.h"
#include "data/ArchiveWriter.h"
#include "data/BmpWriter.h"
#include "platform/graphics/PngFile.h"

namespace assetgen {
namespace {

// Keeps the order of the entries, so an image's index equals its entry number.
std::vector<IndexedImage> ToArchiveImages(const std::vector<art::SkinEntry>& entries) {
  std::vector<IndexedImage> images;
  for (const auto& entry : entries) images.push_back(entry.picture.ToIndexed());
  return images;
}

// The order of the images is fixed: each form's frames, animation by animation, and after all of
// those one collection picture per form. CharacterSheet numbers its labels by the same order, so
// the two must change together.
CharacterSource Character(const CharacterTexts& texts) {
  CharacterSource source;
  // Copies the four letters without the terminating zero.
  std::copy(kCharacterId, kCharacterId + 4, source.characterId.begin());
  const auto& animations = art::CharacterAnimations();
  for (int form = 0; form < art::kFormCount; ++form) {
    for (int a = 0; a < art::kAnimationCount; ++a) {
      for (int f = 0; f < static_cast<int>(animations[a].frames.size()); ++f) {
        source.images.push_back(art::DrawFrame(form, a, f).ToIndexed());
      }
    }
  }
  for (int form = 0; form < art::kFormCount; ++form) {
    source.images.push_back(art::DrawCollectionPicture(form).ToIndexed());
  }
  for (int a = 0; a < art::kAnimationCount; ++a) {
    // Counted from the start of one form's frames, not of the whole list: the number is the same
    // for every form.
    source.animations[a].firstImage = art::FirstImageOf(a);
    source.animations[a].imageCount = static_cast<int>(animations[a].frames.size());
    source.animations[a].sequence = animations[a].sequence;
  }
  // These copies run for the length of the texts, so each vector must hold no more entries than
  // the archive has places. LoadCharacterTexts fills each to its rule's count.
  std::copy(texts.names.begin(), texts.names.end(), source.formNames.begin());
  std::copy(texts.speech.begin(), texts.speech.end(), source.speechLines.begin());
  std::copy(texts.letters.begin(), texts.letters.end(), source.letterLines.begin());
  return source;
}

RgbImage Background() {
  art::Picture picture = art::DrawBackground();
  RgbImage image;
  image.width = picture.Width();
  image.height = picture.Height();
  // Rows go top to bottom, so pixel (x, y) ends up at index y * width + x.
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      art::Rgb c = picture.At(x, y);
      image.pixels.push_back(platform::MakeColour(c.r, c.g, c.b));
    }
  }
  return image;
}

int WriteFile(const std::string& path, const Bytes& bytes, std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Closed before the check, so that an error while flushing the last bytes is noticed too. A file
  // that failed to open is caught by the same check.
  out.close();
  if (!out) {
    error = "cannot write " + path;
    return 0;
  }
  return 1;
}

}  // namespace

int BuildAssets(const CharacterTexts& texts, AssetSet& assets, std::string& error) {
  art::FrameSkinArt frame = art::DrawFrameSkin();
  FrameSkinSource frameSource;
  frameSource.images = ToArchiveImages(frame.entries);
  for (std::size_t i = 0; i < frame.colours.size(); ++i) {
    const art::Rgb& c = frame.colours[i];
    frameSource.colours[i] = platform::MakeColour(c.r, c.g, c.b);
  }
  ButtonSkinSource buttonSource;
  buttonSource.images = ToArchiveImages(art::DrawButtonSkin());
  // The chain ends at the first builder that fails, so error describes that one and the later
  // members stay as they were.
  return BuildCharacterArchive(Character(texts), assets.character, error) &&
         BuildFrameSkinArchive(frameSource, assets.frameSkin, error) &&
         BuildButtonSkinArchive(buttonSource, assets.buttonSkin, error) &&
         BuildBmp24(Background(), assets.background, error);
}

// The folder must already exist, since opening a file does not create it.
int WriteAssets(const AssetSet& assets, const std::string& folder, std::string& error) {
  if (!WriteFile(folder + "/Rika.pm", assets.character, error) ||
      !WriteFile(folder + "/Frame.pm", assets.frameSkin, error) ||
      !WriteFile(folder + "/Button.pm", assets.buttonSkin, error) ||
      !WriteFile(folder + "/Back.bmp", assets.background, error)) {
    return 0;
  }
  // The one 32-pixel drawing serves all three files: Icon64 is it doubled, and WindowIcon is its
  // palette form.
  art::Picture icon32 = art::DrawIconPicture(32);
  if (!platform::WritePngWithAlpha(folder + "/Icon32.png", ToSurface(icon32)) ||
      !platform::WritePngWithAlpha(folder + "/Icon64.png", ToSurface(icon32.Scaled(2))) ||
      !platform::WriteIndexedPng(folder + "/WindowIcon.png", icon32.ToIndexed())) {
    error = "cannot write the icons into " + folder;
    return 0;
  }
  return 1;
}

}  // namespace assetgen
