/*
 * Draws overview pictures of the generated art, for a person to look over, and saves them as PNG
 * files. The sheet functions collect labelled cells in a ContactSheet, and WriteSheet renders and
 * saves one. The preview functions instead paste skin pieces at fixed places to imitate the
 * finished windows, and ExtrasSheet takes them as cells. Pieces are picked by their entry number
 * in the skins, so reordering a skin's art changes what the previews show. The speech sheet is
 * written separately, as it needs the texts and a font.
 */
#include "SheetWriter.h"

#include <cctype>

#include "BackgroundArt.h"
#include "BalloonText.h"
#include "ButtonSkinArt.h"
#include "CharacterAnimations.h"
#include "CharacterArt.h"
#include "ContactSheet.h"
#include "FormLook.h"
#include "FrameSkinArt.h"
#include "PictureSurface.h"
#include "PixelFont.h"
#include "Shapes.h"
#include "platform/text/Fonts.h"
#include "platform/graphics/PngFile.h"

namespace assetgen {
namespace {

std::string Upper(std::string s) {
  // The cast matters because toupper is undefined for negative values, which a plain char can
  // hold.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// "F" and the form's number. Appended, not prefixed: GCC 12 misreads a literal
// + string as overlapping copies.
std::string FormLabel(int form) { return std::string("F").append(std::to_string(form)); }

// Labels each cell with its index in the character archive's image list, so a picture seen here
// can be found there. The loops must follow the same order as Character in AssetSet.cpp.
ContactSheet CharacterSheet() {
  ContactSheet sheet("RIKA.PM  FORM ROWS: FRAMES OF THE TEN ANIMATIONS, THEN COLLECTION PICTURE");
  const auto& animations = art::CharacterAnimations();
  int perForm = art::ImagesPerForm();
  for (int form = 0; form < art::kFormCount; ++form) {
    for (int a = 0; a < art::kAnimationCount; ++a) {
      for (int f = 0; f < static_cast<int>(animations[a].frames.size()); ++f) {
        // If a form had 20 frames, frame 1 of an animation starting at 4 would be entry 2 * 20 + 4
        // + 1 = 45 in form 2.
        int entry = form * perForm + art::FirstImageOf(a) + f;
        std::string label = std::to_string(entry) + " " + Upper(std::string(animations[a].name)) +
                            " " + std::to_string(f);
        // Only the first cell of each row names the form.
        if (a == 0 && f == 0) label = FormLabel(form) + ": " + label;
        sheet.Add(art::DrawFrame(form, a, f), label);
      }
    }
    // The collection pictures come after the frames of all forms, hence the count of forms times
    // perForm.
    sheet.Add(art::DrawCollectionPicture(form),
              std::to_string(art::kFormCount * perForm + form) + " COLL");
    sheet.Break();
  }
  return sheet;
}

// Every form standing and on her collection tile, to tell the forms apart at a glance.
ContactSheet FormsSheet() {
  ContactSheet sheet("FORMS: STANDING AND COLLECTION PICTURE (2X)");
  for (int form = 0; form < art::kFormCount; ++form) {
    sheet.Add(art::DrawFrame(form, art::kIdle, 0), FormLabel(form));
    sheet.Add(art::DrawCollectionPicture(form).Scaled(2), "");
    // Each form takes two cells, so a row holds six forms and twelve cells; the breaks come after
    // forms 5, 11 and so on.
    if (form % 6 == 5) sheet.Break();
  }
  return sheet;
}

ContactSheet SkinSheet(const std::string& title, const std::vector<art::SkinEntry>& entries,
                       int perRow) {
  ContactSheet sheet(title);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    sheet.Add(entries[i].picture, std::to_string(i) + " " + Upper(entries[i].role));
    // With 8 per row, the breaks follow entries 7, 15 and so on. perRow must not be zero.
    if ((i + 1) % perRow == 0) sheet.Break();
  }
  return sheet;
}

// The caption strip's gradient: the base colour at the bottom, 8 lighter a row upward.
void CaptionPreview(art::Picture& p, int left, int top, int width, int height, art::Rgb base,
                    art::Rgb text, art::Rgb shadow) {
  for (int r = 0; r < height; ++r) {
    // For a strip of 20 rows, the top row adds 8 * 19 = 152 and the bottom row adds 0. The sum can
    // pass 255, hence the clamping.
    int add = 8 * (height - 1 - r);
    art::FillRect(
        p, left, top + r, left + width, top + r + 1,
        {art::ClampByte(base.r + add), art::ClampByte(base.g + add), art::ClampByte(base.b + add)});
  }
  // The strip cuts its text at x 138.
  art::Picture label(138, height);
  // The shadow goes first, one pixel to the right, so the text drawn next covers it where they
  // overlap.
  art::DrawLabel(label, 9, 6, "DAY 1  12:00", shadow, 2);
  art::DrawLabel(label, 8, 6, "DAY 1  12:00", text, 2);
  p.Paste(label, left, top);
}

art::Picture MainWindowPreview() {
  art::FrameSkinArt frame = art::DrawFrameSkin();
  std::vector<art::SkinEntry> buttons = art::DrawButtonSkin();
  art::Picture p(200, 200);
  // From here on the order of pasting is the stacking order: window frame, background, pet, icon,
  // balloon, then the words on it. Moving a line changes what covers what.
  p.Paste(frame.entries[0].picture, 0, 0);
  p.Paste(art::DrawBackground(), art::kPetAreaX, art::kPetAreaY);
  p.Paste(art::DrawFrame(0, art::kIdle, 0), art::kPetAreaX + 8, art::kPetAreaY + 16);
  // The icon goes under the balloon, as in the game, and stands at y 5, where the game's care icon
  // comes to rest.
  p.Paste(frame.entries[10].picture, art::kPetAreaX + 2, art::kPetAreaY + 5);
  p.Paste(frame.entries[6].picture, art::kPetAreaX + 2, art::kPetAreaY + 2);
  art::DrawLabel(p, art::kPetAreaX + 8, art::kPetAreaY + 6, "HELLO THERE", {0, 0, 0});
  art::DrawLabel(p, art::kPetAreaX + 8, art::kPetAreaY + 16, "NICE DAY", {0, 0, 0});
  p.Paste(frame.entries[2].picture, art::kStaminaGaugeX, art::kGaugeY);
  p.Paste(frame.entries[3].picture, art::kFullnessGaugeX, art::kGaugeY);
  // The two rows of marks grow outward from the middle: seven go left from x 49 to 25, and five go
  // right from 147 to 163.
  for (int i = 0; i < 7; ++i) p.Paste(frame.entries[4].picture, 49 - 4 * i, 8);
  for (int i = 0; i < 5; ++i) p.Paste(frame.entries[5].picture, 147 + 4 * i, 8);
  CaptionPreview(p, 5, 16, 190, 20, frame.colours[0], frame.colours[1], frame.colours[2]);
  // Buttons: drawn where the window places them, each in its normal look
  // (the drink button disabled, the charm button hovered, to show the looks).
  const int caption[3] = {138, 155, 172};
  // Each caption button has three looks in a row, so entries 0, 3 and 6 are the normal ones. Their
  // x positions count from the strip's left edge at 5, which puts the first at 143.
  for (int i = 0; i < 3; ++i) p.Paste(buttons[i * 3].picture, 5 + caption[i], 16 + 2);
  // Care buttons have four looks each, starting after the nine caption entries.
  const int careFirst[5] = {9, 13, 17, 21, 25};
  for (int i = 0; i < 5; ++i) {
    // Look 2 is the disabled one and look 3 the hovered one: the third button shows entry 17 + 2 =
    // 19 and the fifth 25 + 3 = 28.
    int look = i == 2 ? 2 : (i == 4 ? 3 : 0);
    p.Paste(buttons[careFirst[i] + look].picture, 138, 41 + 30 * i);
  }
  // These go back to three looks each, so the normal ones are 29, 32, 35 and 38.
  for (int i = 0; i < 4; ++i) p.Paste(buttons[29 + 3 * i].picture, 12 + 30 * i, 161);
  return p;
}

art::Picture StatusPanelPreview() {
  art::FrameSkinArt frame = art::DrawFrameSkin();
  art::Picture p(256, 336);
  // Tiles the panel in steps of 32. The height is not a multiple of that: the last row starts at
  // 320 and only its upper 16 pixels lie inside.
  for (int y = 0; y < 336; y += 32) {
    for (int x = 0; x < 256; x += 32) p.Paste(frame.entries[1].picture, x, y);
  }
  for (int i = 0; i < 16; ++i) {
    // Four to a row, 56 apart across and 64 down: entry 27 has i = 6, so it lands in column 2 of
    // row 1, at (128, 96).
    p.Paste(frame.entries[21 + i].picture, 16 + 56 * (i % 4), 32 + 64 * (i / 4));
  }
  art::Rgb text = frame.colours[6], shadow = frame.colours[7];
  // Rows are 18 apart, with a wider step of 24 from 122 to 146 that splits them into two groups.
  const int rows[] = {86, 104, 122, 146, 164, 182, 200};
  for (int y : rows) {
    art::DrawLabel(p, 29, y + 4, "LABEL", shadow, 2);
    art::DrawLabel(p, 28, y + 3, "LABEL", text, 2);
    art::DrawLabel(p, 112, y + 3, "VALUE", {0, 128, 0}, 2);
  }
  art::DrawLabel(p, 80, 42, "TITLE", text, 2);
  p.Paste(frame.entries[12].picture, 104, 298);
  return p;
}

art::Picture LetterPreview() {
  art::FrameSkinArt frame = art::DrawFrameSkin();
  art::Picture p(256, 168);
  for (int y = 0; y < 168; y += 32) {
    for (int x = 0; x < 256; x += 32) p.Paste(frame.entries[1].picture, x, y);
  }
  // Needs at least 24 forms and a second frame in the charm animation.
  p.Paste(art::DrawFrame(23, art::kCharm, 1), 8, 28);
  p.Paste(frame.entries[37].picture, 104, 24);
  art::DrawLabel(p, 120, 42, "DEAR YOU", frame.colours[6], 2);
  art::DrawLabel(p, 120, 62, "THANK YOU", frame.colours[6], 2);
  art::DrawLabel(p, 204, 90, "RIKA", frame.colours[6], 2);
  p.Paste(frame.entries[12].picture, 104, 130);
  return p;
}

ContactSheet ExtrasSheet() {
  ContactSheet sheet("BACK.BMP, ICONS AND PREVIEWS (TEXT IN PREVIEWS IS A STAND-IN)");
  sheet.Add(art::DrawBackground(), "BACK.BMP 112X112");
  art::Picture icon = art::DrawIconPicture(32);
  sheet.Add(icon, "ICON32");
  sheet.Add(icon.Scaled(2), "ICON64");
  sheet.Break();
  sheet.Add(MainWindowPreview(), "MAIN WINDOW");
  sheet.Add(StatusPanelPreview(), "STATUS SCREEN");
  sheet.Add(LetterPreview(), "LETTER");
  sheet.Break();
  sheet.Add(MainWindowPreview().Scaled(3), "MAIN WINDOW 3X");
  return sheet;
}

// Every speech line in the balloon as the pet area shows it, to read them at real size.
ContactSheet SpeechSheet(const std::vector<std::string>& speech, platform::FontHandle font) {
  ContactSheet sheet("SPEECH LINES IN THE BALLOON");
  // Entry 6 is the balloon, as in MainWindowPreview. It is drawn once, and SpokenBalloon inks a
  // fresh copy for each line.
  art::Picture balloon = art::DrawFrameSkin().entries[6].picture;
  for (std::size_t i = 0; i < speech.size(); ++i) {
    // The label is the line's index in the speech list, so a line that looks wrong can be found in
    // the text file.
    sheet.Add(SpokenBalloon(balloon, speech[i], font), std::to_string(i));
    if (i % 12 == 11) sheet.Break();
  }
  return sheet;
}

int WriteSheet(const std::string& path, const ContactSheet& sheet, std::string& error) {
  if (platform::WritePngWithAlpha(path, ToSurface(sheet.Render()))) return 1;
  error = "cannot write " + path;
  return 0;
}

}  // namespace

int WriteContactSheets(const std::string& folder, std::string& error) {
  art::FrameSkinArt frame = art::DrawFrameSkin();
  struct Sheet {
    const char* file;
    ContactSheet sheet;
  };
  // All five sheets are put together before the first is saved; rendering happens one at a time in
  // WriteSheet.
  Sheet sheets[] = {
      {"Rika.png", CharacterSheet()},
      {"Forms.png", FormsSheet()},
      {"Frame.png", SkinSheet("FRAME.PM", frame.entries, 8)},
      {"Button.png", SkinSheet("BUTTON.PM", art::DrawButtonSkin(), 12)},
      {"Extras.png", ExtrasSheet()},
  };
  for (const Sheet& s : sheets) {
    // Sheets saved before a failure stay in the folder.
    if (!WriteSheet(folder + "/" + s.file, s.sheet, error)) return 0;
  }
  return 1;
}

int WriteSpeechSheet(const std::string& folder, const std::vector<std::string>& speech,
                     std::string& error) {
  platform::FontHandle font = platform::CreateFont(8, platform::kFontWeightNormal);
  if (font == 0) {
    error = "no 8-pixel font for the speech sheet";
    return 0;
  }
  // The sheet is inked and saved while the font still exists. The result is kept in a variable so
  // that the font is deleted whether or not the writing succeeded.
  int written = WriteSheet(folder + "/Speech.png", SpeechSheet(speech, font), error);
  platform::DeleteFont(font);
  return written;
}

}  // namespace assetgen
