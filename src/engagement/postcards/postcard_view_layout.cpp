/*
 * Builds the node tree of the full-screen postcard and fills the references that the view, its
 * title and its piece covers work with. The main blocks are placed by offsets from the view's
 * centre: title, framed picture, description, then the book and share buttons. Layout has to run
 * before those references are read, since it is what sets them.
 */
#include "engagement/postcards/postcard_view.h"
#include "puzzle/controls/flag_view.h"
#include "ui/box.h"

namespace morvane::engagement::postcards {
namespace {

constexpr float kFrame = 500;
constexpr float kBorder = 18;
// 500 - 2 * 18 leaves a picture 464 wide; a quarter of that, 116, is the distance from its middle
// to the middle of a quadrant along either axis.
constexpr float kQuarter = (kFrame - 2 * kBorder) / 4;

}  // namespace

void PostcardView::Layout() {
  Node& node = GetNode();
  // Over the gift box that its pieces come from, and under the coins that it may reveal.
  node.SetSorting(SortingType::VfxOverDialog, 20);
  ui::Box view(node);
  // The dimmer takes every touch that misses the postcard's buttons.
  background = view.Dim().GetNode();

  // Half of 1076 is 538, so around -14 the paper spans 524 to -552, and the close button at (284,
  // 516) sits at its corner.
  finishedBackground = view.Card({.name = "Paper", .at = ui::Center(0, -14), .size = {600, 1076}}).GetNode();

  ui::Box title = view.Pill({.name = "Title", .sprite = "ui/ribbon", .at = ui::Center(0, 440), .size = {560, 92}});
  titlePostcardView = &title.GetNode().Add<TitlePostcardView>();
  ui::Box titleRow = title.Group({.name = "Row", .at = ui::Center(0, 8), .size = {440, 56}});
  titlePostcardView->flagPanel = titleRow.Group({.name = "Flag", .at = ui::Center(), .size = {56, 52}}).GetNode();
  titlePostcardView->flagView =
      &ui::Box(*titlePostcardView->flagPanel).Add<puzzle::FlagView>({.name = "Cloth", .at = ui::Fill()});
  titlePostcardView->titleText = &titleRow.Label(
      {.name = "Text", .style = ui::Outlined(ui::Tomato.lip, 34), .at = ui::Center(), .size = {440, 52}});
  // Has to equal the width of the Flag group above; the field's default is 60.
  titlePostcardView->widthFlag = 56;

  ui::Box frame = view.Group({.name = "Frame", .at = ui::Center(0, 130), .size = {kFrame, kFrame}});
  iconBackground = frame.GetNode();
  frame.Image({.name = "Shadow",
               .sprite = "ui/rounded",
               .at = ui::Center(0, -8),
               .size = {kFrame, kFrame},
               .color = Color::Hex(0x6E3E1A, 0.35f)});
  frame.Image({.name = "Border", .sprite = "ui/rounded", .at = ui::Fill(), .color = Color::Hex(0xFFFDF5)});
  ui::Box icon = frame.Group({.name = "Picture", .at = ui::Fill(kBorder)});
  iconPuzzlesMaskView = &icon.GetNode().Add<IconPuzzlesMaskView>();
  iconPuzzlesMaskView->picture = &icon.Image({.name = "Image", .at = ui::Fill(), .color = Color::Hex(0xEBD7B1)});
  // The index ties a centre to its cover sprite, piece_0 to piece_3, and to its slot in `masks`,
  // so reordering one of them alone would send pieces to the wrong quadrant.
  constexpr std::array<Vec2, 4> kCentres{Vec2(-kQuarter, kQuarter), Vec2(kQuarter, kQuarter),
                                         Vec2(-kQuarter, -kQuarter), Vec2(kQuarter, -kQuarter)};
  for (int i = 0; i < 4; ++i) {
    // A mask spans the whole picture and not its quadrant, so the sprite itself has to hold the
    // piece in its place; Point marks the quadrant's middle.
    ui::Box mask = icon.Group({.name = fmt::format("Piece{}", i), .at = ui::Fill()});
    PuzzleMaskView& view = mask.GetNode().Add<PuzzleMaskView>();
    view.cover = &mask.Image({.name = "Cover", .sprite = fmt::format("postcards/piece_{}", i), .at = ui::Fill()});
    view.pointCenter = mask.Group({.name = "Point", .at = ui::Center(kCentres[i].x, kCentres[i].y)}).GetNode();
    iconPuzzlesMaskView->masks[i] = &view;
  }
  // A wooden peg on the photo's right edge, clear of the title.
  clip =
      frame
          .Image(
              {.name = "Clip", .sprite = "postcards/clip", .at = ui::Right(30, 120), .size = {44, 110}, .rotation = 80})
          .GetNode();

  ui::Box about = view.Group({.name = "Info", .at = ui::Center(0, -250), .size = {540, 230}});
  info = about.GetNode();
  infoTitleText = &about.Label({.name = "Title", .style = ui::Heading, .at = ui::TopBand(48)});
  infoBodyText = &about.Label({.name = "Body", .style = ui::Body, .at = ui::Fill({0, 56, 0, 0})});

  // At -330 with a height of 44 the caption covers -308 to -352, inside the Info block's -135 to
  // -365, so the two share that space.
  fatherText = &view.Label(
      {.name = "Caption", .style = ui::Outlined(ui::Ink, 26), .at = ui::Center(0, -330), .size = {540, 44}});

  closeButton = &view.CloseButton({.at = ui::Center(284, 516), .onClick = [this] { CloseOnClick(); }});
  bookButton = &view.RoundButton(
      {.name = "Book", .icon = "postcards/icon_book", .at = ui::Center(-200, -425), .onClick = [this] {
         BookOnClick();
       }});
  shareButton = &view.Button({.name = "Share",
                              .text = "postcard_share",
                              .icon = "postcards/icon_share",
                              .at = ui::Center(60, -425),
                              .onClick = [this] { ShareOnClick(); }});

  elementsPanel = view.Group({.name = "Flying", .at = ui::Fill()}).GetNode();
  // The panel spans the whole view and would otherwise take touches meant for the buttons.
  elementsPanel->SetTakesInput(false);
}

}  // namespace morvane::engagement::postcards
