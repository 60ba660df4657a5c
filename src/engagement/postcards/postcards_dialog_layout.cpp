/*
 * Builds the nodes of the book and stores them in the fields that the dialog and its views work
 * with later. Layout creates the page once, from the title down to the loading sign, and wires
 * scrolling and clicks to the views. MakeRow is called by the list's ReInit, which makes rows
 * until it has enough and then reuses them. Many sizes and places here are only starting values,
 * since the views' ReInit methods measure the texts and arrange them anew.
 */
#include "engagement/postcards/postcard_view.h"
#include "engagement/postcards/postcards_dialog.h"
#include "frame/loading/loading_progress.h"
#include "frame/timers/timer_text_view.h"
#include "puzzle/controls/flag_view.h"
#include "ui/box.h"
#include "ui/window.h"

namespace morvane::engagement::postcards {
namespace {

constexpr Vec2 kBook{600, 900};
// Width of a row. Four cells of 116 with three gaps of 10 take 494, so they just fit.
constexpr float kPage = 500;
constexpr float kCell = 116;
constexpr float kCellGap = 10;
// Five rows of 196 with gaps of 12 span 1028, more than twice this height, so the reused rows
// cover the view with some to spare.
constexpr float kListHeight = 436;
// The reward stands this high over the foot of the page, so that the line under its video button, such as the one
// that says the network is missing, stays on the page.
constexpr float kRewardLift = 134;

// The title of the collection follows an arc over the page, as a stamp's does.
Transform Arc(Vec2 glyph) {
  // The middle of the line stays in place, and glyphs drop and turn more the further out they are.
  // At x = 180 the angle is 0.2, which gives a drop of about 18 and a turn of about -11.5 degrees.
  constexpr float radius = 900;
  const float angle = glyph.x / radius;
  return Transform::From({0, radius * (std::cos(angle) - 1)}, -Degrees(angle), Vec2(1));
}

}  // namespace

PackagePostCardView& PackagesPostCardsView::MakeRow() {
  ui::Box content(scrollRect->Content());
  // The caller adds the row to the list only after this returns, so the present count is the new
  // row's own index.
  const int index = static_cast<int>(Rows().size());
  ui::Box row =
      content.Group({.name = fmt::format("Row{}", index), .at = ui::Top(0), .size = {kPage, geometry.height}});
  // With the pivot on the top edge, UpdateState can place a row by its top alone.
  row.GetNode().SetPivot({0.5f, 1});
  PackagePostCardView& view = row.GetNode().Add<PackagePostCardView>();
  ui::Box title = row.Pill({.name = "Title", .sprite = "ui/ribbon", .at = ui::Top(26), .size = {380, 54}});
  view.title = &title.GetNode().Add<TitlePostcardView>();
  ui::Box titleRow = title.Group({.name = "Row", .at = ui::Center(0, 4), .size = {300, 36}});
  view.title->flagPanel = titleRow.Group({.name = "Flag", .at = ui::Center(), .size = {38, 36}}).GetNode();
  view.title->flagView = &ui::Box(*view.title->flagPanel).Add<puzzle::FlagView>({.name = "Cloth", .at = ui::Fill()});
  view.title->titleText = &titleRow.Label(
      {.name = "Text", .style = ui::Outlined(ui::Tomato.lip, 26), .at = ui::Center(), .size = {300, 36}});
  // Has to match the width given to the flag's group above.
  view.title->widthFlag = 38;
  view.title->offset = 8;
  for (int i = 0; i < 4; ++i) {
    // Spreads the cells evenly about the middle, at -189, -63, 63 and 189.
    const float x = (static_cast<float>(i) - 1.5f) * (kCell + kCellGap);
    ui::Button& button = row.BareButton(
        {.name = fmt::format("Picture{}", i), .at = ui::Bottom(kCell / 2 + 8, x), .size = {kCell, kCell}});
    // The cell sits on the button's own node, so the two live and die together.
    ElementPostCardView& cell = button.GetNode().Add<ElementPostCardView>();
    view.cells[i] = &cell;
    cell.button = &button;
    ui::Box face(button.Face());
    face.Image({.name = "Shadow",
                .sprite = "ui/rounded",
                .at = ui::Center(0, -4),
                .size = {kCell, kCell},
                .color = Color::Hex(0x6E3E1A, 0.3f)});
    face.Image({.name = "Border", .sprite = "ui/rounded", .at = ui::Fill(), .color = Color::Hex(0xFFFDF5)});
    // The inset of 6 lets the border show as a frame. The masks below use the same inset, so that
    // the covers lie exactly over the picture.
    cell.picture = &face.Image({.name = "Image", .at = ui::Fill(6), .color = Color::Hex(0xFFFFFF)});
    ui::Box masks = face.Group({.name = "Masks", .at = ui::Fill(6)});
    cell.masksGroup = masks.GetNode();
    for (int k = 0; k < 4; ++k) {
      ui::Box mask = masks.Group({.name = fmt::format("Piece{}", k), .at = ui::Fill()});
      PuzzleMaskView& cover = mask.GetNode().Add<PuzzleMaskView>();
      // Each cover fills the whole picture, not a quarter of it, so the shape and place of a piece
      // come from its sprite.
      cover.cover = &mask.Image({.name = "Cover", .sprite = fmt::format("postcards/piece_{}", k), .at = ui::Fill()});
      cover.pointCenter = mask.GetNode();
      cell.masks[k] = &cover;
    }
    // Created after the picture and the masks; the cell's ReInit shows either this or those two,
    // never both.
    cell.closedIcon = face.Image({.name = "Closed", .sprite = "postcards/closed", .at = ui::Fill()}).GetNode();
    button.Click.Subscribe(cell, [&cell] { cell.OnClick(); });
  }
  return view;
}

void PostcardsDialog::Layout(ui::Window& window) {
  ui::Box page = window.Group({.name = "Book", .at = ui::Center(0, -24), .size = kBook});
  book = &page.Rig({.name = "Rig", .rig = "postcards_book", .at = ui::Fill()});

  ui::Box contents = page.Group({.name = "Contents", .at = ui::Center(12, 0), .size = {540, 830}});
  // PreShow, ShowAnimation and CloseAnimation set the opacity of this group alone, so the rig of
  // the book stays outside it.
  elementsCanvasGroup = contents.GetNode();
  // The title keeps to the left of the bookmark that hangs over the page's right-hand corner.
  titleText = &contents.Label(
      {.name = "Title", .style = ui::Outlined(ui::Sky.lip, 40), .at = ui::Top(50, -14), .size = {430, 56}});
  titleText->SetWarp(Arc);

  // AmountFinishedView reads this width of 480 as the room for text and pill. The widths and
  // centred places of both are replaced in its ReInit.
  ui::Box counter = contents.Group({.name = "Counter", .at = ui::Top(112), .size = {480, 48}});
  amountFinishedView = &counter.GetNode().Add<AmountFinishedView>();
  amountFinishedView->bodyText =
      &counter.Label({.name = "Body", .style = ui::Body, .at = ui::Center(), .size = {360, 44}});
  ui::Box amount = counter.Pill({.name = "Amount", .sprite = "ui/pill_solid", .at = ui::Center(), .size = {80, 46}});
  amountFinishedView->amountBackground = amount.GetNode();
  amountFinishedView->amountText =
      &amount.Label({.name = "Text", .style = ui::Outlined(ui::Ink, 28), .at = ui::Fill(4)});

  ScrollView& list =
      contents.List({.name = "List", .at = ui::Top(150 + kListHeight / 2), .size = {kPage + 20, kListHeight}});
  packagesPostCardsView = &list.GetNode().Add<PackagesPostCardsView>();
  packagesPostCardsView->scrollRect = &list;
  // This keeps the rows in step with scrolling; without it, they would scroll out of view and none
  // would take their place.
  list.Scrolled.Subscribe(*packagesPostCardsView, [view = packagesPostCardsView.Get()] { view->UpdateState(); });
  list.GetNode().SetClipsChildren(true);

  ui::Box reward = contents.Group({.name = "Reward", .at = ui::Bottom(kRewardLift), .size = {500, 150}});
  // The caption is a group beside the buttons, not around them, because it stays in view with its
  // lock while the buttons are switched off.
  ui::Box caption = reward.Group({.name = "Caption", .at = ui::Top(10), .size = {500, 40}});
  EveryDayRewardView& everyDay = caption.GetNode().Add<EveryDayRewardView>();
  everyDay.bodyText = &caption.Label({.name = "Body", .style = ui::Caption, .at = ui::Center(), .size = {500, 40}});
  everyDay.lockIcon =
      caption.Image({.name = "Lock", .sprite = "ui/icon_lock", .at = ui::Center(), .size = {34, 34}}).GetNode();

  ui::Box buttons = reward.Group({.name = "Buttons", .at = ui::Bottom(36), .size = {500, 90}});
  // The view sits on the whole reward, while its buttons field points at the inner group, which
  // alone is switched on and off.
  buttonsPostCardsView = &reward.GetNode().Add<ButtonsPostCardsView>();
  buttonsPostCardsView->buttons = buttons.GetNode();
  buttonsPostCardsView->everyDayRewardView = &everyDay;
  ui::Button& take =
      buttons.PrimaryButton({.text = "take_away", .at = ui::Left(116, 0), .size = {232, 88}, .onClick = [this] {
                               buttonsPostCardsView->TakeOnClick();
                             }});
  buttonsPostCardsView->takeButton = &take;
  buttonsPostCardsView->takeText =
      &ui::Box(take.Face())
           .Label({.name = "Amount", .style = ui::Outlined(ui::Basil.lip, 24), .at = ui::Top(-14), .size = {200, 30}});
  // No click handler is given here: the result of the video reaches ButtonsPostCardsView through
  // Success, after its ReInit has passed itself to this button.
  auto& video = buttons.Add<economy::RewardedButtonView>({.name = "Video", .at = ui::Right(116, 0), .size = {232, 88}},
                                                         ui::Text("take_away"));
  buttonsPostCardsView->rewardedButtonView = &video;
  buttonsPostCardsView->videoText =
      &ui::Box(video.GetNode())
           .Label({.name = "Amount", .style = ui::Outlined(ui::Sky.lip, 24), .at = ui::Top(-14), .size = {200, 30}});

  // As wide as the reward, so that the longer languages' caption, the clock and the time fit on its one line.
  ui::Box countdown = reward.Pill({.name = "Countdown", .sprite = "ui/pill_dark", .at = ui::BottomBand(64, 4)});
  // The countdown shares the reward's space with the buttons, and its ReInit gives the two
  // opposite opacities.
  DelayEveryDayRewardView& delay = countdown.GetNode().Add<DelayEveryDayRewardView>();
  buttonsPostCardsView->delayEveryDayRewardView = &delay;
  ui::Box line = countdown.Row({.name = "Line", .at = ui::Center(), .spacing = 10});
  // The label starts at width 0 and grows with its text, so the row can keep label, clock and time
  // centred in any language.
  delay.labelText =
      &line.Label({.name = "Label", .style = ui::Outlined(ui::Ink, 22), .size = {0, 40}, .grow = Label::Grow::Width});
  line.Image({.name = "Clock", .sprite = "kitchen/icon_timer", .size = {36, 36}});
  Label& time =
      line.Label({.name = "Time", .style = ui::Outlined(ui::Ink, 26), .size = {0, 40}, .grow = Label::Grow::Width});
  delay.timerTextView = &time.GetNode().Add<frame::TimerTextView>(
      frame::TimerTextView::TimerViewType::OnlyHoursMinutesSeconds, frame::TimerTextView::Days::Shown);

  // Belongs to the page, outside the contents, so it doesn't fade with them. ReInit and
  // ShowTutorials switch it on and off.
  touchBlocker = page.Add<Touchable>({.name = "Blocker", .at = ui::Fill()}).GetNode();
  loadingProgress = page.Group({.name = "Loading", .at = ui::Center(0, 40), .size = {164, 164}}).GetNode();
  // ReInit looks this component up on the node to start the progress when there are no packages to
  // list.
  loadingProgress->Add<frame::LoadingProgress>();

  // Hangs on the window instead of the page, so neither the blocker's group nor the fading
  // contents include it.
  window.CloseButton({.at = ui::Center(276, 424), .onClick = [this] { Close(false); }});
}

}  // namespace morvane::engagement::postcards
