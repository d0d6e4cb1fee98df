#include "AssetSet.h"

#include <cstring>
#include <fstream>

#include "BackgroundArt.h"
#include "BmpWriter.h"
#include "ButtonSkinArt.h"
#include "CharacterAnimations.h"
#include "CharacterArt.h"
#include "FrameSkinArt.h"
#include "PngWriter.h"

namespace assetgen {
namespace {

void AppendField(Bytes& out, const std::string& text, std::size_t size) {
  std::size_t start = out.size();
  out.resize(start + size, 0);
  std::memcpy(out.data() + start, text.data(), std::min(text.size(), size - 1));
}

std::vector<art::IndexedImage> CharacterImages() {
  std::vector<art::IndexedImage> images;
  const auto& animations = art::CharacterAnimations();
  for (int form = 0; form < art::kFormCount; ++form) {
    for (int a = 0; a < art::kAnimationCount; ++a) {
      for (int f = 0; f < static_cast<int>(animations[a].frames.size()); ++f) {
        images.push_back(art::DrawFrame(form, a, f).ToIndexed());
      }
    }
  }
  for (int form = 0; form < art::kFormCount; ++form) {
    images.push_back(art::DrawCollectionPicture(form).ToIndexed());
  }
  return images;
}

Bytes CharacterData(const CharacterTexts& texts) {
  Bytes data;
  for (const std::string& name : texts.names) AppendField(data, name, 25);
  const auto& animations = art::CharacterAnimations();
  for (int a = 0; a < art::kAnimationCount; ++a) {
    AppendI32(data, art::FirstImageOf(a));
    AppendI32(data, static_cast<std::int32_t>(animations[a].frames.size()));
    AppendI32(data, static_cast<std::int32_t>(animations[a].sequence.size()));
  }
  for (const auto& animation : animations) {
    data.insert(data.end(), animation.sequence.begin(), animation.sequence.end());
  }
  for (const std::string& line : texts.speech) AppendField(data, line, 32);
  for (const std::string& line : texts.letters) AppendField(data, line, 32);
  return data;
}

std::vector<art::IndexedImage> ToIndexed(const std::vector<art::SkinEntry>& entries) {
  std::vector<art::IndexedImage> images;
  for (const auto& entry : entries) images.push_back(entry.picture.ToIndexed());
  return images;
}

int WriteFile(const std::string& path, const Bytes& bytes, std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    error = "cannot write " + path;
    return 0;
  }
  return 1;
}

}  // namespace

AssetSet BuildAssets(const CharacterTexts& texts) {
  AssetSet assets;
  assets.character = EncodeArchive(kCharacterId, CharacterData(texts), CharacterImages());
  art::FrameSkinArt frame = art::DrawFrameSkin();
  Bytes colours;
  for (const art::Rgb& c : frame.colours) colours.insert(colours.end(), {c.r, c.g, c.b});
  assets.frameSkin = EncodeArchive("PFRM", colours, ToIndexed(frame.entries));
  assets.buttonSkin = EncodeArchive("PBTN", {}, ToIndexed(art::DrawButtonSkin()));
  assets.background = EncodeBmp24(art::DrawBackground());
  return assets;
}

int WriteAssets(const AssetSet& assets, const std::string& folder, std::string& error) {
  if (!WriteFile(folder + "/Rika.pm", assets.character, error) ||
      !WriteFile(folder + "/Frame.pm", assets.frameSkin, error) ||
      !WriteFile(folder + "/Button.pm", assets.buttonSkin, error) ||
      !WriteFile(folder + "/Back.bmp", assets.background, error)) {
    return 0;
  }
  art::Picture icon32 = art::DrawIconPicture(32);
  if (!WritePng(folder + "/Icon32.png", icon32) ||
      !WritePng(folder + "/Icon64.png", icon32.Scaled(2)) ||
      !WriteIndexedPng(folder + "/WindowIcon.png", icon32.ToIndexed())) {
    error = "cannot write the icons into " + folder;
    return 0;
  }
  return 1;
}

}  // namespace assetgen
