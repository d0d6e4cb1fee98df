#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>

#include "ArchiveView.h"
#include "AssetSet.h"
#include "CharacterTexts.h"
#include "data/BmpFile.h"
#include "data/ButtonSkinArchive.h"
#include "data/CharacterArchive.h"
#include "data/FrameSkinArchive.h"
#include "platform/text/ShiftJis.h"

namespace {

using assetgen::AssetSet;
using assetgen::Bytes;

// Generating draws several hundred pictures: do it once for the whole suite.
class GeneratedAssets : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    texts_ = new assetgen::CharacterTexts;
    texts_->names = assetgen::PlaceholderTexts(assetgen::kNameRules);
    texts_->speech = assetgen::PlaceholderTexts(assetgen::kSpeechRules);
    texts_->letters = assetgen::PlaceholderTexts(assetgen::kLetterRules);
    assets_ = new AssetSet;
    std::string error;
    ASSERT_EQ(assetgen::BuildAssets(*texts_, *assets_, error), 1) << error;
  }
  static void TearDownTestSuite() {
    delete assets_;
    delete texts_;
  }

  struct Animation {
    int firstImage, imageCount, sequenceLength;
    std::vector<std::uint8_t> sequence;
  };
  static std::vector<Animation> Animations(const ArchiveView& rika) {
    std::vector<Animation> animations(kAnimationCount);
    std::size_t table = rika.DataStart() + 625;
    std::size_t sequences = table + 120;
    for (int a = 0; a < kAnimationCount; ++a) {
      Animation& e = animations[a];
      e.firstImage = rika.I32(table + 12 * a);
      e.imageCount = rika.I32(table + 12 * a + 4);
      e.sequenceLength = rika.I32(table + 12 * a + 8);
      e.sequence.assign(rika.At(sequences), rika.At(sequences) + e.sequenceLength);
      sequences += e.sequenceLength;
    }
    return animations;
  }

  static void ExpectImageWellFormed(const ArchiveView& archive, int entry) {
    ASSERT_TRUE(archive.Fits(archive.Offset(entry), 1040)) << "entry " << entry;
    ArchiveImageView image = archive.Image(entry);
    EXPECT_GT(image.width, 0) << "entry " << entry;
    EXPECT_GT(image.height, 0) << "entry " << entry;
    EXPECT_EQ(image.dataSize, static_cast<std::uint32_t>(image.RowLength() * image.height))
        << "entry " << entry;
    EXPECT_TRUE(archive.Fits(archive.Offset(entry) + 1040, image.dataSize)) << "entry " << entry;
  }

  static int CountTransparent(const ArchiveImageView& image) {
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) count += image.At(x, y) == 0;
    }
    return count;
  }

  // Pixels whose colour differs between two images of the same size.
  static int DifferentPixels(const ArchiveImageView& a, const ArchiveImageView& b) {
    int count = 0;
    for (int y = 0; y < a.height; ++y) {
      for (int x = 0; x < a.width; ++x) {
        const std::uint8_t* ca = a.palette + 4 * a.At(x, y);
        const std::uint8_t* cb = b.palette + 4 * b.At(x, y);
        bool transparentA = a.At(x, y) == 0, transparentB = b.At(x, y) == 0;
        if (transparentA != transparentB || (!transparentA && std::memcmp(ca, cb, 3) != 0)) ++count;
      }
    }
    return count;
  }

  // The first and last opaque column of a row, or {-1, -1} when the row is empty.
  static std::pair<int, int> OpaqueSpan(const ArchiveImageView& image, int y) {
    int first = -1, last = -1;
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y) == 0) continue;
      if (first < 0) first = x;
      last = x;
    }
    return {first, last};
  }

  static bool SameColour(const ArchiveImageView& image, int x0, int y0, int x1, int y1) {
    return std::memcmp(image.palette + 4 * image.At(x0, y0), image.palette + 4 * image.At(x1, y1),
                       3) == 0;
  }

  static assetgen::CharacterTexts* texts_;
  static AssetSet* assets_;
};

assetgen::CharacterTexts* GeneratedAssets::texts_ = nullptr;
AssetSet* GeneratedAssets::assets_ = nullptr;

TEST_F(GeneratedAssets, CharacterArchiveFollowsTheLayout) {
  ArchiveView rika(assets_->character);
  EXPECT_EQ(rika.Magic(), "PMBM");
  EXPECT_EQ(rika.Kind(), assetgen::kCharacterId);
  auto animations = Animations(rika);
  int perForm = 0;
  for (const Animation& e : animations) perForm += e.imageCount;
  ASSERT_EQ(rika.Count(), kFormCount * perForm + kFormCount);
  EXPECT_EQ(static_cast<int>(static_cast<unsigned>(rika.Count() - 24) / 24), perForm);

  int sequenceBytes = 0;
  for (int a = 0; a < kAnimationCount; ++a) {
    const Animation& e = animations[a];
    SCOPED_TRACE("animation " + std::to_string(a));
    EXPECT_GE(e.imageCount, 1);
    EXPECT_LE(e.imageCount, 4);
    EXPECT_LE(e.firstImage + e.imageCount, perForm);
    EXPECT_GE(e.sequenceLength, 1);
    std::set<int> shown;
    for (std::uint8_t frame : e.sequence) {
      EXPECT_LT(frame, e.imageCount);
      shown.insert(frame);
    }
    EXPECT_EQ(static_cast<int>(shown.size()), e.imageCount) << "every frame image is shown";
    sequenceBytes += e.sequenceLength;
  }
  // The texts sit where the readers look for them, and every image lies behind them.
  std::size_t speech = rika.DataStart() + 625 + 120 + sequenceBytes;
  std::size_t letters = speech + 315 * 32;
  EXPECT_EQ(letters, 10845 + 4u * rika.Count() + sequenceBytes);
  EXPECT_EQ(rika.Field(rika.DataStart(), 25), texts_->names[0]);
  EXPECT_EQ(rika.Field(speech + 32 * 314, 32), texts_->speech[314]);
  EXPECT_EQ(rika.Field(letters + 32 * 191, 32), texts_->letters[191]);
  for (int entry = 0; entry < rika.Count(); ++entry) {
    ExpectImageWellFormed(rika, entry);
    EXPECT_GE(rika.Offset(entry), letters + 192 * 32);
  }
}

TEST_F(GeneratedAssets, OneShotAnimationsLastLongEnoughForTheirLinesAndIcons) {
  ArchiveView rika(assets_->character);
  auto animations = Animations(rika);
  // An action's line starts up to 12 ticks in and shows for 16.
  for (int action : {1, 2, 5, 7, 8}) {
    EXPECT_GE(animations[action].sequenceLength, 12 + 16) << "animation " << action;
  }
  // Woken: the line starts after 5 ticks and the mark slides in over it.
  EXPECT_GE(animations[0].sequenceLength, 22);
  // Joy: the grade-up icon starts at y = 5 x (length - 8), low in the pet area,
  // and rests at y 5 for the last ticks.
  EXPECT_GE(5 * (animations[4].sequenceLength - 8), 100);
  // The letter's portraits take image 2 of the woken and image 1 of the charm animation.
  EXPECT_GE(animations[0].imageCount, 3);
  EXPECT_GE(animations[1].imageCount, 2);
}

TEST_F(GeneratedAssets, CharacterPicturesFitTheirPlaces) {
  ArchiveView rika(assets_->character);
  auto animations = Animations(rika);
  int perForm = (rika.Count() - 24) / 24;
  for (int form = 0; form < kFormCount; ++form) {
    for (int entry = form * perForm; entry < (form + 1) * perForm; ++entry) {
      ArchiveImageView frame = rika.Image(entry);
      EXPECT_LE(frame.width, 104) << "entry " << entry;
      EXPECT_LE(frame.height, 96) << "entry " << entry;
      EXPECT_GT(CountTransparent(frame), 0) << "frames are drawn masked";
    }
    for (int a = 0; a < kAnimationCount; ++a) {
      int first = form * perForm + animations[a].firstImage;
      for (int i = 1; i < animations[a].imageCount; ++i) {
        EXPECT_GE(DifferentPixels(rika.Image(first + i - 1), rika.Image(first + i)), 12)
            << "form " << form << " animation " << a << " frames " << i - 1 << " and " << i;
      }
    }
    ArchiveImageView collection = rika.Image(kFormCount * perForm + form);
    EXPECT_EQ(collection.width, 40);
    EXPECT_EQ(collection.height, 40);
  }
}

// The idle animation plays all day: a loop of 20 to 40 seconds, mostly standing,
// with its other moments short and spread over the whole loop.
TEST_F(GeneratedAssets, IdleLoopIsLongMostlyStandingAndSpread) {
  ArchiveView rika(assets_->character);
  const Animation idle = Animations(rika)[kAnimationIdle];
  EXPECT_EQ(idle.imageCount, 4);
  EXPECT_GE(idle.sequenceLength, 100);
  EXPECT_LE(idle.sequenceLength, 200);
  int standing = 0, run = 0, longestMoment = 0;
  std::set<int> quartersWithAMoment;
  for (int i = 0; i < idle.sequenceLength; ++i) {
    if (idle.sequence[i] == 0) {
      ++standing;
      run = 0;
      continue;
    }
    longestMoment = std::max(longestMoment, ++run);
    quartersWithAMoment.insert(4 * i / idle.sequenceLength);
  }
  EXPECT_GT(2 * standing, idle.sequenceLength) << "she mostly stands";
  EXPECT_LE(longestMoment, 10) << "no moment holds for more than two seconds";
  EXPECT_EQ(quartersWithAMoment.size(), 4u) << "something happens in every quarter of the loop";
}

// A tall hat or lock of hair must not run into the tile's border: the rows just
// inside it keep the tile's own colour all across.
TEST_F(GeneratedAssets, CollectionPicturesLeaveRoomAboveTheHead) {
  ArchiveView rika(assets_->character);
  int perForm = (rika.Count() - 24) / 24;
  constexpr int kCorner = 6;
  for (int form = 0; form < kFormCount; ++form) {
    ArchiveImageView tile = rika.Image(kFormCount * perForm + form);
    for (int y = 1; y <= 2; ++y) {
      for (int x = kCorner + 1; x < tile.width - kCorner - 1; ++x) {
        ASSERT_TRUE(SameColour(tile, x, y, kCorner + 1, y))
            << "form " << form << " reaches (" << x << ", " << y << ")";
      }
    }
  }
}

TEST_F(GeneratedAssets, FrameSkinHasEveryEntryAtItsSize) {
  ArchiveView frame(assets_->frameSkin);
  EXPECT_EQ(frame.Magic(), "PMBM");
  EXPECT_EQ(frame.Kind(), "PFRM");
  ASSERT_EQ(frame.Count(), 38);
  for (int entry = 0; entry < 38; ++entry) ExpectImageWellFormed(frame, entry);
  struct Size {
    int first, last, width, height;
  };
  const Size sizes[] = {
      {0, 0, 200, 200}, {2, 3, 48, 11}, {7, 11, 16, 16}, {12, 20, 48, 32}, {21, 36, 56, 64}};
  for (const Size& s : sizes) {
    for (int entry = s.first; entry <= s.last; ++entry) {
      EXPECT_EQ(frame.Image(entry).width, s.width) << "entry " << entry;
      EXPECT_EQ(frame.Image(entry).height, s.height) << "entry " << entry;
    }
  }
  // Pips are 4 pixels apart at y 3 of an 11 pixel gauge.
  for (int pip : {4, 5}) {
    EXPECT_LE(frame.Image(pip).width, 4);
    EXPECT_LE(frame.Image(pip).height, 8);
  }
  // The balloon at (2, 2) holds rows centred on x 32 at y 6 and 16.
  ArchiveImageView balloon = frame.Image(6);
  EXPECT_GE(balloon.width, 58);
  EXPECT_GE(balloon.height, 24);
  EXPECT_LE(balloon.width, 110);
  // Its body is centred there too: x 30 of the picture once it is placed at x 2.
  auto [bodyLeft, bodyRight] = OpaqueSpan(balloon, 12);
  EXPECT_EQ(bodyLeft + bodyRight + 1, 2 * 30) << "body from " << bodyLeft << " to " << bodyRight;
  // The letter paper at (104, 24) stays inside a 256 by 168 dialog, above its button.
  ArchiveImageView letter = frame.Image(37);
  EXPECT_LE(104 + letter.width, 256 - 3);
  EXPECT_LE(24 + letter.height, 130);
  EXPECT_GE(104 + letter.width, 236) << "the signature ends at x 236";
  // The text block: rows of up to 16 bytes from x 120 to 248 at y 40 and 60, the
  // signature's 16-pixel cells ending at y 104. The paper's outline (its top row and
  // left column; the shadow falls below and left of it) leaves the same margin on
  // every side.
  int paperTop = 0;
  while (OpaqueSpan(letter, paperTop).first < 0) ++paperTop;
  auto [paperLeft, paperRight] = OpaqueSpan(letter, paperTop);
  int paperBottom = paperTop;
  while (SameColour(letter, paperLeft, paperTop, paperLeft, paperBottom + 1)) ++paperBottom;
  int leftMargin = 120 - (104 + paperLeft + 1), rightMargin = 104 + paperRight - 248;
  int topMargin = 40 - (24 + paperTop + 1), bottomMargin = 24 + paperBottom - 104;
  EXPECT_EQ(leftMargin, rightMargin);
  EXPECT_EQ(topMargin, leftMargin);
  EXPECT_EQ(bottomMargin, leftMargin);
  EXPECT_GE(leftMargin, 3);
  // Pictures drawn without a mask must not have holes.
  for (int entry : {0, 1, 2, 3, 4, 5}) {
    EXPECT_EQ(CountTransparent(frame.Image(entry)), 0) << "entry " << entry;
  }
  // Eight colour records follow the reserved bytes.
  EXPECT_TRUE(frame.Fits(frame.DataStart(), 24));
  EXPECT_GE(frame.Offset(0), frame.DataStart() + 24);
}

TEST_F(GeneratedAssets, ButtonSkinPicturesMatchTheirButtons) {
  ArchiveView buttons(assets_->buttonSkin);
  EXPECT_EQ(buttons.Magic(), "PMBM");
  EXPECT_EQ(buttons.Kind(), "PBTN");
  ASSERT_EQ(buttons.Count(), 41);
  struct Button {
    int first, looks, width, height;
  };
  const Button table[] = {{0, 3, 16, 16},  {3, 3, 16, 16},  {6, 3, 16, 16},  {9, 4, 48, 28},
                          {13, 4, 48, 28}, {17, 4, 48, 28}, {21, 4, 48, 28}, {25, 4, 48, 28},
                          {29, 3, 28, 28}, {32, 3, 28, 28}, {35, 3, 28, 28}, {38, 3, 28, 28}};
  for (const Button& b : table) {
    SCOPED_TRACE("button at entry " + std::to_string(b.first));
    ArchiveImageView normal = buttons.Image(b.first);
    for (int look = 0; look < b.looks; ++look) {
      ExpectImageWellFormed(buttons, b.first + look);
      ArchiveImageView image = buttons.Image(b.first + look);
      ASSERT_EQ(image.width, b.width);
      ASSERT_EQ(image.height, b.height);
      // Every look fills the region cut from the normal picture.
      for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
          ASSERT_EQ(image.At(x, y) == 0, normal.At(x, y) == 0) << "look " << look;
        }
      }
      if (look > 0) {
        EXPECT_GE(DifferentPixels(normal, image), b.width * b.height / 4) << "look " << look;
      }
    }
    // Rounded: the corner is outside the region, the middle inside.
    EXPECT_EQ(normal.At(0, 0), 0);
    EXPECT_NE(normal.At(b.width / 2, b.height / 2), 0);
  }
}

TEST_F(GeneratedAssets, BackgroundIsA24BitPictureOfThePetArea) {
  ArchiveView back(assets_->background);
  EXPECT_EQ(back.Chars(0, 2), "BM");
  EXPECT_EQ(back.U32(2), assets_->background.size());
  std::uint32_t pixels = back.U32(10);
  EXPECT_EQ(back.I32(18), 112);
  EXPECT_EQ(back.I32(22), 112);
  EXPECT_EQ(back.U32(28) & 0xFFFF, 24u);
  EXPECT_EQ(assets_->background.size() - pixels, 112u * 112 * 3);
  // Magenta would be drawn transparent.
  for (std::size_t i = pixels; i + 2 < assets_->background.size(); i += 3) {
    ASSERT_FALSE(assets_->background[i] == 255 && assets_->background[i + 1] == 0 &&
                 assets_->background[i + 2] == 255);
  }
}

TEST_F(GeneratedAssets, TheProgramsReadersAcceptEveryFile) {
  CharacterArchive character;
  DecodeStatus status = DecodeCharacterArchive(assets_->character, character);
  EXPECT_TRUE(status.Ok()) << DescribeStatus(status);
  FrameSkinArchive frame;
  status = DecodeFrameSkinArchive(assets_->frameSkin, frame);
  EXPECT_TRUE(status.Ok()) << DescribeStatus(status);
  ButtonSkinArchive buttons;
  status = DecodeButtonSkinArchive(assets_->buttonSkin, buttons);
  EXPECT_TRUE(status.Ok()) << DescribeStatus(status);
  BmpFile back;
  status = DecodeBmpFile(assets_->background, back);
  EXPECT_TRUE(status.Ok()) << DescribeStatus(status);
}

TEST_F(GeneratedAssets, GeneratingTwiceGivesTheSameBytes) {
  AssetSet again;
  std::string error;
  ASSERT_EQ(assetgen::BuildAssets(*texts_, again, error), 1) << error;
  EXPECT_TRUE(again.character == assets_->character);
  EXPECT_TRUE(again.frameSkin == assets_->frameSkin);
  EXPECT_TRUE(again.buttonSkin == assets_->buttonSkin);
  EXPECT_TRUE(again.background == assets_->background);
}

// The build's own data files are what the generator makes from the texts in the tree.
TEST_F(GeneratedAssets, BuildOutputMatchesAFreshGeneration) {
  std::ifstream file(std::string(POMURU_DATA_DIR) + "/Rika.pm", std::ios::binary);
  if (!file) {
    GTEST_SKIP() << "the data files have not been generated";
  }
  Bytes written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  assetgen::CharacterTexts texts;
  std::string error;
  ASSERT_EQ(
      assetgen::LoadCharacterTexts(std::string(POMURU_SOURCE_DIR) + "/assets/rika", texts, error),
      1)
      << error;
  AssetSet fresh;
  ASSERT_EQ(assetgen::BuildAssets(texts, fresh, error), 1) << error;
  EXPECT_TRUE(written == fresh.character);
}

}  // namespace
