/*
 * Builds the fixed parts of the book window and keeps pointers to those that the dialog changes
 * later. It must run before Initialized and Set, which use these pointers unchecked.
 */
#include "dialogs/gifts/book_video_view.h"
#include "mechanics/book/book_dialog.h"
#include "ui/window.h"

namespace morvane::mechanics {

void BookDialog::Layout(ui::Window& window) {
  // Closing by the frame pays nothing here; any payment comes from the handler that Set puts on
  // the start of closing.
  window.Frame({.title = "book_title", .height = 900, .y = -10, .onClose = [this] { Close(false); }});
  countWordsFoundText = &window.Label({.name = "FoundWords", .style = ui::Heading, .at = ui::TopBand(50, 14, 30)});

  ui::Box progress = window.Card({.name = "Progress", .at = ui::TopBand(150, 74, 24)});
  progress.Image({.name = "Coin", .sprite = "ui/coin", .at = ui::Left(58, 20), .size = {76, 76}});
  bar = &progress.Bar({.name = "Bar", .tone = ui::Cheese, .at = ui::Center(34, 20), .size = {330, 40}});
  ui::Box mark(
      progress.Image({.name = "Success", .sprite = "ui/round_basil", .at = ui::Right(50, 20), .size = {64, 64}}));
  mark.Image({.name = "Check", .sprite = "ui/icon_check", .size = {36, 36}});
  // The tick is a child of the disc, so switching this one node shows or hides both.
  successMark = &mark.GetNode();
  hintText = &progress.Label({.name = "Hint", .style = ui::Caption, .at = ui::BottomBand(40, 12, 20)});

  ui::Box words = window.Inset({.name = "Words", .at = ui::Fill(kWordsMargins)});
  wordsPanel = &words.GetNode();
  scroll = &words.List({.name = "List", .at = ui::Fill(6), .spacing = 8, .padding = 10});
  emptyText = &words.Label({.name = "Empty", .text = "book_empty", .style = ui::Caption, .at = ui::Fill(40)}).GetNode();

  takeButton = &window.PrimaryButton({.icon = "ui/coin", .onClick = [this] { OnClickGetReward(); }});
  // This size is provisional: PlaceButtons replaces it.
  bookVideoView = &window.Add<dialogs::BookVideoView>({.name = "Video", .size = {250, 100}});
}

}  // namespace morvane::mechanics
