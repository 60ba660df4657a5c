/*
 * Builds the whole node tree of the travel plan in one pass: a scrolled list with a card for each
 * country, the grand cruise card, then the sign-in row and the player's picture, and last the top
 * bar. LayOutCountry records the nodes that change with progress in a CountryView with one
 * TownView per town, so later updates switch those nodes instead of building them again. Buttons
 * only hand their clicks on to the controller's own methods.
 */
#include "engine/input/touchable.h"
#include "engine/widgets/scroll_view.h"
#include "frame/world/countries.h"
#include "meta/souvenirs/reward_type.h"
#include "meta/travel/progress_controller.h"
#include "presentation/animations/loop_animations.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/controls/flag_view.h"
#include "ui/box.h"

namespace morvane::meta {
namespace {

// Used twice, as the height of the bar and as the top inset of the list, so that the cards start
// below the bar.
constexpr float kTopBar = 120;
constexpr float kBlockWidth = 580;
// A row is 112 - 12 = 100 high. The 12 left off comes back as the spacing of the towns column, so
// rows still step by TownHeight.
constexpr Vec2 kRowSize{540, ProgressController::TownHeight - 12};
constexpr Vec2 kFlagSize{56, 42};
constexpr float kHeaderHeight = 90;
constexpr float kRewardHeight = 130;

}  // namespace

void ProgressController::Layout() {
  ui::Box screen(this);
  screen.Image({.name = "Wall", .sprite = "map/plan_paper", .at = ui::Fill(), .mode = Image::Mode::Tile});
  scroll = &screen.List(
      {.name = "Countries", .at = ui::Fill({0, kTopBar, 0, 0}), .spacing = ui::kGap, .padding = ui::kMargin});
  ui::Box list(scroll->Content());
  for (const frame::Country* country : frame::Countries::Instance().CountriesGame()) LayOutCountry(list, *country);
  LayOutGrandCruise(list);
  LayOutSocial(list);

  ui::Box bar = screen.Group({.name = "Bar", .at = ui::TopBand(kTopBar)});
  bar.Image({.name = "Shelf", .sprite = "map/plan_bar", .at = ui::Fill()});
  backButton = &bar.RoundButton(
      {.name = "Close", .icon = "ui/icon_back", .at = ui::Left(ui::kMargin + 44, 4), .onClick = [this] {
         BackOnClick();
       }});
  bar.Label({.name = "Title",
             .text = "travel_plan_title",
             .style = ui::Outlined(ui::Wood.lip, 40),
             .at = ui::Fill({130, 24, 130, 24})});
}

// The card's height is added up by hand and must match what is put in it. Five towns give 90 + 5 *
// 112 + 130 = 780; their rows take 5 * 100 + 4 * 12 = 548 of the 560 between header and reward,
// which leaves a gap of 12 above the reward.
void ProgressController::LayOutCountry(ui::Box& list, const frame::Country& country) {
  const float height = kHeaderHeight + country.Towns().size() * TownHeight + kRewardHeight;
  ui::Box block = list.Card({.name = "Country_" + country.Code(), .size = {kBlockWidth, height}});
  // The four empty refs are sticker, reward, rewardHidden and townsColumn, filled in below. This
  // reference holds only until the next country is added, since the vector may move its elements;
  // pointers kept for longer, such as _socialCountry and _friendTown, can be taken only once all
  // countries are in.
  CountryView& view = _countries.emplace_back(CountryView{&country, block, {}, {}, {}, {}});
  ui::Box header = block.Group({.name = "Header", .at = ui::TopBand(kHeaderHeight)});
  header.Image(
      {.name = "Flag", .sprite = puzzle::FlagView::CountrySprite(country.Id()), .at = ui::Left(60), .size = {64, 48}});
  header.Label({.name = "Name", .text = country.Code(), .style = ui::Heading, .at = ui::Fill({110, 16, 110, 16})});
  // The same stamp that the map puts on a finished country.
  ui::Box sticker = header.Group({.name = "Sticker", .at = ui::Right(60), .size = {76, 76}});
  sticker.GetNode().SetRotation(-12);
  sticker.Image({.name = "Paper", .sprite = "map/stamp", .at = ui::Fill()});
  sticker.Image({.name = "Flag",
                 .sprite = puzzle::FlagView::CountrySprite(country.Id()),
                 .at = ui::Center(0, 3),
                 .size = {44, 33}});
  sticker.Image({.name = "Ink", .sprite = "map/stamp_ink", .at = ui::Fill()});
  view.sticker = sticker;
  ui::Box towns = block.Column({.name = "Towns", .at = ui::Top(kHeaderHeight).Pivoted(0.5f, 1), .spacing = 12});
  view.townsColumn = towns;
  view.height = height;
  for (frame::Town* town : country.Towns()) {
    // The click handler copies the town's pointer, not the loop variable, which is gone by then.
    // The town itself must outlive the button.
    ui::Button& button =
        towns.BareButton({.name = town->Key(), .size = kRowSize, .onClick = [this, town] {
                            presentation::AudioManager::Play(presentation::SoundType::BSettingsOther, true);
                            StartGame(*town);
                          }});
    ui::Box row(button.Face());
    row.Inset({.name = "Back", .at = ui::Fill()});
    row.Image({.name = "Flag",
               .sprite = puzzle::FlagView::CountrySprite(country.Id()),
               .at = ui::Left(50),
               .size = kFlagSize});
    row.Label({.name = "Town", .text = town->Key(), .style = ui::Heading.Sized(30), .at = ui::Fill({96, 12, 150, 40})});
    // The number of letters is read once, while the row is built.
    Label& letters = row.Label({.name = "Letters",
                                .text = {"travel_plan_letters", town->MaxLengthWord()},
                                .style = ui::Caption,
                                .at = ui::Fill({96, 58, 150, 12})});
    // The player's picture takes the place of the letter count.
    Node& friends = row.Group({.name = "Friends", .at = ui::Center(-27, -24), .size = {46, 46}}).GetNode();
    // The count stands clear of the tick beside it, which is green, as every tick of the game, to read on the row.
    Label& progress =
        row.Label({.name = "Progress", .style = ui::Heading.Sized(28), .at = ui::Right(94), .size = {120, 40}});
    // The tick and the lock below take the same 36 by 36 place at the right edge, so a row has
    // room for only one of them at a time.
    Node& check = row.Image({.name = "Check",
                             .sprite = "ui/icon_check",
                             .at = ui::Right(26),
                             .size = {36, 36},
                             .color = ui::Basil.dark})
                      .GetNode();
    Node& lock = row.Image({.name = "Lock", .sprite = "ui/icon_lock", .at = ui::Right(26), .size = {36, 36}}).GetNode();
    // At full swell the row is 540 * 1.03 = 556 wide, still inside the 580 of the card.
    auto& breath = button.GetNode().Add<presentation::Breath>();
    // A gentle swell: the row is nearly as wide as its block.
    breath.scaleFinish = Vec2(1.03f);
    // The values follow the order of TownView's fields. Check, lock and friends are all nodes, so
    // swapping them would compile and show the wrong picture.
    view.towns.push_back({town, &button, check, lock, &progress, &letters, friends, &breath});
  }
  ui::Box reward = block.Group({.name = "Reward", .at = ui::BottomBand(kRewardHeight)});
  // The grand tour comes after the fifteen countries and has no souvenir of its own.
  const bool hasSouvenir = country.Id() >= 0 && country.Id() < kRewardCount;
  // The country's id doubles as the index of its souvenir. Outside that range the band is hidden
  // but still built, with souvenir 0 standing in, so that reward and rewardHidden are set for
  // every country.
  reward.GetNode().SetActive(hasSouvenir);
  reward.Label(
      {.name = "YourReward", .text = "your_andward", .style = ui::Caption, .at = ui::Left(170), .size = {300, 40}});
  const auto souvenir = static_cast<RewardType>(hasSouvenir ? country.Id() : 0);
  view.reward =
      reward.Image({.name = "Souvenir", .sprite = RewardSprite(souvenir), .at = ui::Right(110), .size = {110, 110}})
          .GetNode();
  // A won souvenir tells its story when tapped.
  view.reward->Add<Touchable>().Click.Subscribe(this, [this, souvenir] { ShowDialogReward(souvenir); });
  // Same place and size as the souvenir above: the two are alternatives, one for won and one for
  // not yet won.
  view.rewardHidden = reward.Group({.name = "Hidden", .at = ui::Right(110), .size = {110, 110}});
  // Still to be won: a faded grey shape behind a question mark.
  view.rewardHidden->SetGrey(true);
  ui::Box hidden(view.rewardHidden);
  hidden.Image(
      {.name = "Shadow", .sprite = RewardSprite(souvenir), .at = ui::Fill(), .color = Color::Hex(0xFFFFFF, 0.45f)});
  hidden.Label({.name = "Mark", .text = ui::Literal("?"), .style = ui::Outlined(ui::Wood.lip, 54), .at = ui::Fill()});
}

// There is one sign-in row and one player's picture for the whole screen, both hidden at first and
// meant to be moved to where they are needed. The row has the size of a town's row, so it fits
// into a towns column at the same step.
void ProgressController::LayOutSocial(ui::Box& list) {
  socialIn = &list.BareButton({.name = "SocialIn", .size = kRowSize, .onClick = [this] { SocialInOnClick(); }});
  ui::Box row(socialIn->Face());
  row.Image({.name = "Back", .sprite = "ui/button_sky", .at = ui::Fill()});
  row.Image({.name = "Friends", .sprite = "map/friends", .at = ui::Left(56, 4), .size = {54, 54}});
  socialInText = &row.Label({.name = "Body", .style = ui::Outlined(ui::Sky.lip, 26), .at = ui::Fill({96, 8, 24, 8})});
  socialIn->GetNode().SetActive(false);

  iFriendView = list.Group({.name = "Me", .size = {64, 64}});
  ui::Box me(iFriendView);
  me.Image({.name = "Frame", .sprite = "ui/disc", .at = ui::Fill()});
  // An inset of 5 on each side leaves a photo of 54 by 54, with the disc showing as a rim round
  // it.
  iFriendPhoto = &me.Image({.name = "Photo", .sprite = "map/friend", .at = ui::Fill({5, 5, 5, 5})});
  iFriendView->SetActive(false);
}

void ProgressController::LayOutGrandCruise(ui::Box& list) {
  ui::Box block = list.Card({.name = "GrandCruise", .size = {kBlockWidth, GrandCruiseHeight}});
  block.Image({.name = "Globe", .sprite = "map/icon_globe", .at = ui::Top(100), .size = {140, 140}});
  block.Label({.name = "Name", .text = "town_grand_cruise", .style = ui::Heading, .at = ui::TopBand(50, 178, 30)});
  grandCruiseButton = &block.Button(
      {.name = "Play", .text = "travel_plan_play", .tone = ui::Basil, .at = ui::Bottom(56), .onClick = [this] {
         // The town is looked up at the click, not during layout. The grand cruise must have at
         // least one town, as front() needs a first element.
         StartGame(*frame::Countries::Instance().GrandCruise().Towns().front());
       }});
  grandCruiseLock =
      block.Image({.name = "Lock", .sprite = "ui/icon_lock", .at = ui::TopRight(40, 40), .size = {44, 44}}).GetNode();
  // The player's picture sits by the globe once the cruise is open.
  grandCruiseFriends = block.Group({.name = "Friends", .at = ui::Top(100), .size = {140, 140}}).GetNode();
}

}  // namespace morvane::meta
