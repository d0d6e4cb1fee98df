/*
 * Gathers a dialog's texts, buttons, pictures, caption and archives, then runs it as a modal
 * window. Setup comes first, because it clears everything before it sets mode and size. The
 * caption and the buttons are placed by the size known when they are added, so a box's message,
 * which sets that size, has to precede them. Items go into a limited number of slots, and an add
 * that finds none free returns false. Release gives back what the dialog owns, and both Reset and
 * the destructor go through it.
 */
#include "dialogs/DialogWindow.h"

#include <algorithm>
#include <new>

#include "data/BitmapLoader.h"
#include "dialogs/BoxMessageLayout.h"
#include "platform/text/Fonts.h"
#include "platform/window/ModalDialog.h"
#include "ui/CaptionStrip.h"
#include "ui/SkinButton.h"
#include "ui/TextCopy.h"

namespace {

// The template's first size; every dialog sets its own at initialisation.
constexpr int kTemplateWidth = 280;
constexpr int kTemplateHeight = 152;
constexpr int kCaptionInset = 3;
constexpr int kCaptionBottom = 19;
constexpr int kButtonRowGap = 6;
constexpr int kButtonSideGap = 12;

// Index of the lowest free slot, or -1 when all are taken.
template <typename Slots, typename IsFree>
int FirstFreeSlot(const Slots& slots, IsFree isFree) {
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    if (isFree(slots[i])) return i;
  }
  return -1;
}

// For a 48 x 32 button in a 200 x 180 dialog the row is at y = 180 - 32 - 6 = 142. Centre gives x
// = 100 - 24 = 76, LeftOfCentre 100 - 48 - 12 = 40 and RightOfCentre 100 + 12 = 112, which leaves
// 24 pixels between a pair. In these three cases only the rectangle's size counts, not its corner.
platform::Point PlaceButton(ButtonPlacement placement, const platform::Rect& rect, int dialogWidth,
                            int dialogHeight) {
  int w = rect.Width();
  int h = rect.Height();
  int rowY = dialogHeight - h - kButtonRowGap;
  switch (placement) {
    case ButtonPlacement::Centre:
      return {dialogWidth / 2 - w / 2, rowY};
    case ButtonPlacement::LeftOfCentre:
      return {dialogWidth / 2 - w - kButtonSideGap, rowY};
    case ButtonPlacement::RightOfCentre:
      return {dialogWidth / 2 + kButtonSideGap, rowY};
    default:
      return {rect.left, rect.top};
  }
}

}  // namespace

DialogWindow::DialogWindow() { Reset(); }

DialogWindow::~DialogWindow() { Release(); }

void DialogWindow::Reset() {
  // The constructor comes through here too, so Release has to cope with a dialog that holds
  // nothing yet.
  Release();
  window = 0;
  owner = 0;
  templateId = 0;
  x = y = width = height = 0;
  mode = DialogMode::Message;
  captionTimerId = -1;
  captionTimerPeriod = -1;
  backgroundColour = 0;
  centre = 0;
  weight = TextWeight::Normal;
  backgroundTile = Sprite{};
}

bool DialogWindow::Setup(platform::WindowHandle ownerWindow, int dialogTemplate,
                         const platform::Rect* rect, DialogMode dialogMode, TextWeight boxWeight) {
  Reset();
  owner = ownerWindow;
  templateId = dialogTemplate;
  mode = dialogMode;
  weight = boxWeight;
  // A box may come without a rectangle, since its message sizes it later; a layout screen has no
  // other source for its size and is refused.
  if (rect != nullptr) {
    x = rect->left;
    y = rect->top;
    width = rect->Width();
    height = rect->Height();
  } else if (mode == DialogMode::Layout) {
    return false;
  }
  // Exactly 0, 0 stands for "centre it", which is also what a box without a rectangle gets. A
  // dialog at 0, 5 keeps its place.
  if (x == 0 && y == 0) centre = 1;
  return true;
}

bool DialogWindow::SetBackground(const Sprite& tile, platform::Colour colour) {
  // A tile without a bitmap changes nothing, the colour included.
  if (tile.colour == 0) return false;
  // Copies the handles only. Release does not free this tile, so its owner must keep it for as
  // long as the dialog may draw it.
  backgroundTile = tile;
  backgroundColour = colour;
  return true;
}

bool DialogWindow::AddText(const char* text, int textX, int textY, platform::Colour colour,
                           platform::Colour shadowColour, int fontHeight, TextWeight textWeight) {
  if (text == nullptr) return false;
  // A box lays its message out itself: the position, font height and weight passed in are dropped
  // there.
  if (mode == DialogMode::Layout) {
    return AddLayoutText(text, textX, textY, colour, shadowColour, fontHeight, textWeight);
  }
  return AddBoxMessage(text, colour, shadowColour);
}

bool DialogWindow::AddLayoutText(const char* text, int textX, int textY, platform::Colour colour,
                                 platform::Colour shadowColour, int fontHeight,
                                 TextWeight textWeight) {
  int slot = FirstFreeSlot(texts, [](const DialogText& t) { return !t.text; });
  if (slot < 0) return false;
  TextCopy copy = CopyText(text);
  if (!copy) return false;
  // Filled only once the copy exists, so a failed copy leaves the slot free.
  texts[slot] =
      DialogText{std::move(copy), textX, textY, colour, shadowColour, fontHeight, textWeight};
  return true;
}

bool DialogWindow::AddBoxMessage(const char* text, platform::Colour colour,
                                 platform::Colour shadowColour) {
  if (texts[0].text) return false;  // a box holds one message
  BoxMessageLayout layout = LayOutBoxMessage(text);
  // Lines beyond the text slots are dropped, while the box's size still comes from the whole
  // layout.
  std::size_t kept = std::min<std::size_t>(layout.lines.size(), texts.size());
  for (std::size_t k = 0; k < kept; ++k) {
    const BoxLine& line = layout.lines[k];
    TextCopy copy = CopyText(line.text.c_str());
    if (!copy) continue;
    texts[k] =
        DialogText{std::move(copy), line.x, line.y, colour, shadowColour, 0, TextWeight::Normal};
  }
  // Replaces any size that Setup took from a rectangle.
  width = layout.width;
  height = layout.height;
  return true;
}

bool DialogWindow::SetCaption(const char* text, int hintCommand, TextMotion motion, int timerId,
                              int timerPeriod) {
  if (text == nullptr) return false;
  // The old caption goes before the new one is allocated; if that fails the dialog has no caption
  // at all.
  if (caption) {
    caption->Release();
    caption.reset();
    captionText.clear();
  }
  std::unique_ptr<CaptionStrip> strip(new (std::nothrow) CaptionStrip());
  if (!strip) return false;
  // Uses the width as it is now: in a dialog 304 wide the band runs from x = 3 to 301.
  platform::Rect band{kCaptionInset, kCaptionInset, width - kCaptionInset, kCaptionBottom};
  strip->Setup(band, text, hintCommand, motion, nullptr);
  caption = std::move(strip);
  captionText = text;
  captionTimerId = timerId;
  captionTimerPeriod = timerPeriod;
  return true;
}

bool DialogWindow::SetCaptionColours(platform::Colour base, platform::Colour text,
                                     platform::Colour shadow) {
  // The colours are handed to the current strip and not kept here, so they must be set again after
  // each SetCaption.
  if (!caption) return false;
  caption->SetColours(base, text, shadow);
  return true;
}

bool DialogWindow::AddButton(int commandId, ButtonPlacement placement, const platform::Rect& rect,
                             const char* className, DialogArchive from, const ButtonLooks& looks) {
  int slot = FirstFreeSlot(buttons, [](const DialogButton& b) { return !b.button; });
  if (slot < 0) return false;
  std::unique_ptr<SkinButton> button(new (std::nothrow) SkinButton());
  if (!button) return false;
  // Worked out once, here; a later change of the dialog's size does not move the button.
  platform::Point place = PlaceButton(placement, rect, width, height);
  buttons[slot] = DialogButton{std::move(button), commandId, place.x,   place.y, rect.Width(),
                               rect.Height(),     placement, className, from,    looks};
  return true;
}

void DialogWindow::TakeArchive(DialogArchive which, ArchiveFile file) {
  archives_[static_cast<std::size_t>(which)] = std::move(file);
}

std::FILE* DialogWindow::ArchiveStream(DialogArchive which) const {
  return archives_[static_cast<std::size_t>(which)].Stream();
}

// Only notes where the picture lies. Nothing is read here, so true does not mean that the offset
// is good.
bool DialogWindow::AddImage(DialogArchive from, int offset, int imageX, int imageY) {
  int slot = FirstFreeSlot(images, [](const DialogImage& i) { return !i.used; });
  if (slot < 0) return false;
  images[slot].sprite = Sprite{};
  images[slot].used = true;
  images[slot].archive = from;
  images[slot].offset = offset;
  images[slot].x = imageX;
  images[slot].y = imageY;
  return true;
}

int DialogWindow::Run() {
  // The program's one dialog resource: a visible popup that sizes itself.
  platform::RegisterDialogTemplate(kDialogTemplateId, kTemplateWidth, kTemplateHeight, true);
  // `this` is handed to DialogProc, so the object must live until RunDialog returns. templateId
  // comes from Setup and has to name a registered template, such as the one above.
  return static_cast<int>(platform::RunDialog(templateId, owner, &DialogWindow::DialogProc, this));
}

// Can be called repeatedly, as handles are zeroed and slots emptied on the way. Place, size, mode
// and background are left for Reset.
void DialogWindow::Release() {
  canvas.Release();
  platform::DeleteFont(boxFont);
  platform::DeleteFont(itemFont);
  boxFont = 0;
  itemFont = 0;
  if (caption) {
    caption->Release();
    caption.reset();
  }
  captionText.clear();
  for (DialogText& text : texts) text = DialogText{};
  for (DialogButton& button : buttons) {
    if (button.button) button.button->Release();
    button.button.reset();
  }
  // The buttons take their pictures from these archives, so they are released before the archives
  // close.
  CloseArchives();
  for (DialogButton& button : buttons) button = DialogButton{};
  for (DialogImage& image : images) {
    // A Sprite is a plain record: overwriting the slot would free nothing and lose the handles, so
    // the bitmaps go first.
    BitmapLoader::FreeSprite(&image.sprite);
    image = DialogImage{};
  }
}

void DialogWindow::CloseArchives() {
  for (ArchiveFile& archive : archives_) archive = ArchiveFile{};
}
