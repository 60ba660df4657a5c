/*
 * Builds the node trees of the rank views and the two rank windows, and keeps pointers to the
 * parts that other methods of these classes work with. The in-level total and the kitchen panel
 * share one pill layout, so their proportions change together. Most parts get only place, size and
 * style here, while the rows of the ranks window are filled as they are created. Sizes often
 * derive from the view's own node, so that node needs its size before its layout runs.
 */
#include "engine/gfx/image.h"
#include "engine/text/label.h"
#include "frame/storage/game_settings.h"
#include "mechanics/ranks/skill_points_logic_mechanic.h"
#include "mechanics/ranks/skill_points_views.h"
#include "mechanics/ranks/skill_ranks.h"
#include "presentation/animations/skeleton_animations.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "ui/window.h"

namespace morvane::mechanics {
namespace {

constexpr float kLabelWidth = 480;
constexpr float kActiveLabelHeight = 170;
constexpr float kAcquiredLabelHeight = 96;
// Used both by the list itself and by FitHeight, so the computed window height follows the real
// gaps between rows.
constexpr float kLabelSpacing = 10;
// The frame around the list of one current rank, with the list's margins and padding.
constexpr float kOneRankHeight = 381;
constexpr float kDialogMaxHeightRelative = 0.77f;
constexpr TextStyle kRankName{.font = Font::Black, .size = 30, .color = ui::Ink, .align = Align::Left};
constexpr TextStyle kRankPoints{.size = 22, .color = ui::MutedInk, .align = Align::Left};

// The rank's pill, as the kitchen and the level-complete window show it: the badge standing out at its left, the total
// and the progress beside it.
struct RankPill {
  // These point at components already added to the tree; the struct only carries them to the
  // caller, which stores them in its own fields.
  StatusSkillPointsView* badge;
  Label* amount;
  ProgressSkillPointsView* progress;
};

// The badge is a quarter taller than the pill and is centred 0.3 of its size from the left edge.
// For a pill 80 high it is 100 wide and spans -20 to 80.
StatusSkillPointsView& AddRankBadge(ui::Box place, Vec2 pillSize, std::string name) {
  const float badge = pillSize.y * 1.25f;
  return place.Add<StatusSkillPointsView>(
      {.name = std::move(name), .at = ui::Left(badge * 0.3f), .size = {badge, badge}});
}

// The badge gets a parent of its own, separate from the pill that holds the amount and the bar.
RankPill LayOutRankPill(ui::Box badgePlace, ui::Box pill, Vec2 size) {
  // Repeats the 1.25 of AddRankBadge, so change both together. At a height of 80 the text starts
  // at 85, just past the badge's right edge at 80.
  const float textLeft = size.y * 1.25f * 0.85f;
  // Leaves 16 free at the right. A pill no wider than textLeft + 16 would leave no room for the
  // text and the bar.
  const float textWidth = size.x - textLeft - 16;
  return {&AddRankBadge(badgePlace, size, "Rank"),
          &pill.Label({.name = "Points",
                       .style = ui::Light,
                       .at = ui::TopLeft(textLeft + textWidth / 2, size.y * 0.32f),
                       .size = {textWidth, size.y * 0.5f}}),
          &pill.Add<ProgressSkillPointsView>({.name = "Progress",
                                              .at = ui::TopLeft(textLeft + textWidth / 2, size.y * 0.75f),
                                              .size = {textWidth, size.y * 0.3f}})};
}

}  // namespace

void StatusSkillPointsView::Layout() {
  ui::Box badge(this);
  iconImage = &badge.Image({.name = "Icon", .at = ui::Fill()});
  // Stars and number scale with the badge: a width of 120 gives stars of 36, a width of 76 gives
  // 22.8.
  const float star = GetNode().Width() * 0.3f;
  for (Node*& slot : starRectTransforms) {
    slot = &badge.Image({.name = "Star", .sprite = "ui/star", .size = {star, star}}).GetNode();
  }
  indexText = &badge.Label({.name = "Levels",
                            .style = ui::On(ui::Tomato, GetNode().Width() * 0.24f),
                            .at = ui::Bottom(GetNode().Height() * 0.12f),
                            .size = {GetNode().Width(), GetNode().Height() * 0.3f}});
  // An empty node that PointFlyVfxRectTransform dereferences, so that getter may be called only
  // after this layout.
  pointFlyVfx = &badge.Group({.name = "Landing"}).GetNode();
}

void SkillPointsGameView::Layout() {
  ui::Box place(this);
  ui::Box pill = place.Pill({.name = "Counter", .size = {112, 52}});
  // The hat covers 4 to 48 of the pill's 112 and the amount 50 to 106, so widening either means
  // widening the pill.
  capRectTransform =
      &pill.Image({.name = "Hat", .sprite = "ranks/skill_point", .at = ui::Left(26), .size = {44, 44}}).GetNode();
  amountText = &pill.Label({.name = "Amount", .style = ui::Light, .at = ui::Right(34), .size = {56, 44}});
  panel = &pill.GetNode();
}

void SkillPointsAllGameView::Layout() {
  ui::Box slider = ui::Box(this).Group({.name = "Total", .at = ui::Fill()});
  // The pill and both badges sit inside this group, so moving it carries them all along.
  panel = &slider.GetNode();
  // Solid, as it stands over the game's own top bar.
  ui::Box pill = slider.Pill({.name = "Pill", .sprite = "ui/pill_solid", .at = ui::Fill()});
  const RankPill parts = LayOutRankPill(slider, pill, GetNode().Size());
  statusSkillPointsView = parts.badge;
  amountText = parts.amount;
  progressSkillPointsView = parts.progress;
  // The new rank's badge lands here; it stays hidden under the other until the player collects it.
  statusSkillPointsViewForPoint = &AddRankBadge(slider, GetNode().Size(), "RankLanding");
  statusSkillPointsViewForPoint->GetNode().SetAlpha(0);
}

void SkillPointsAllKitchenView::Layout() {
  // Everything visible goes into the button's face, so the badge that stands out of the pill
  // belongs to the button too.
  ui::Box face(ui::Box(this).BareButton({.name = "Ranks", .at = ui::Fill(), .onClick = [this] { OnClick(); }}).Face());
  ui::Box pill = face.Pill({.name = "Total", .at = ui::Fill()});
  const RankPill parts = LayOutRankPill(face, pill, GetNode().Size());
  statusSkillPointsView = parts.badge;
  amountText = parts.amount;
  progressSkillPointsView = parts.progress;
}

void ReceivingSkillPointsTutorialView::OnCreate() {
  Node& finger = ui::Box(this).Rig({.name = "Finger", .rig = "finger", .at = ui::Fill()}).GetNode();
  // The finger is shown at the button to be tapped, so neither it nor its holder may take the tap
  // meant for that button.
  finger.SetTakesInput(false);
  GetNode().SetTakesInput(false);
  fingerAnimation = &finger.Add<presentation::FingerAnimation>();
}

void ReceivingSkillPointView::Layout(ui::Window& window) {
  // Low enough that the total panel above it leaves its ribbon in view.
  window.Frame({.title = "new_rank", .height = 720, .y = -60});
  rays = &window.Rays({.name = "Rays", .at = ui::Top(150), .size = {420, 420}}).GetNode();
  statusSkillPointsView = &window.Add<StatusSkillPointsView>({.name = "Rank", .at = ui::Top(160), .size = {210, 210}});
  // Read right after placing the badge, before any animation can shift it.
  _badgeHome = statusSkillPointsView->GetNode().Position();
  bodyText = &window.Label({.name = "RankName", .style = ui::Title, .at = ui::TopBand(70, 300, 30)});
  window.Label({.name = "Body", .text = "new_rank_body", .style = ui::Body, .at = ui::TopBand(70, 372, 40)});
  receiveButton = &window.PrimaryButton({.text = "dialog_take", .onClick = [this] { OnClick(); }});
  receivingSkillPointsTutorialView =
      &window.Add<ReceivingSkillPointsTutorialView>({.name = "ReceiveTutorial", .size = {96, 128}});
  // Must follow the creation of receiveButton, whose node the finger uses as its resting place.
  receivingSkillPointsTutorialView->target = &receiveButton->GetNode();
}

void SkillPointsDialog::Layout(ui::Window& window) {
  window.Frame({.title = "ranks_title", .height = 860, .onClose = [this] { Close(false); }});
  ui::Box list = window.Inset({.name = "Ranks", .at = ui::Fill({24, 20, 24, 30})});
  labelsPanel = &list.List({.name = "List", .at = ui::Fill(6), .spacing = kLabelSpacing, .padding = 10}).Content();
  _frame = window.frame;
  _screen = &window.Background().GetNode();
}

void SkillPointsDialog::FitHeight(int passed) {
  // Both are set in Layout; before that the height stays as it is.
  if (!_frame || !_screen) return;
  // The base already includes the current rank, so `passed` must not count it. Each passed rank
  // adds 106: three need 699, four need 805, which a screen 1000 high cuts to 770.
  const float needed = kOneRankHeight + static_cast<float>(passed) * (kAcquiredLabelHeight + kLabelSpacing);
  _frame->SetHeight(std::min(needed, kDialogMaxHeightRelative * _screen->Height()));
}

// For a passed rank `points` is the amount shown as its starting point; for the current one it is
// the player's total. `index` matters only for a passed rank.
void SkillPointsDialog::AddLabel(int index, int points, std::string_view title, bool isActive) {
  const float height = isActive ? kActiveLabelHeight : kAcquiredLabelHeight;
  ui::Box label =
      ui::Box(labelsPanel).Card({.name = isActive ? "CurrentRank" : "PassedRank", .size = {kLabelWidth, height}});
  const float icon = isActive ? 120 : 76;
  auto& badge = label.Add<StatusSkillPointsView>({.name = "Rank", .at = ui::Left(16 + icon / 2), .size = {icon, icon}});
  // The current rank's badge also counts the levels of the endless rank.
  if (isActive) {
    badge.UpdateState(frame::Services().MechanicsManager().GetMechanic<SkillPointsLogicMechanic>());
  } else {
    badge.UpdateState(index);
  }
  // Leaves 16 on either side of the icon. The current rank's text starts at 152 and is 308 wide, a
  // passed one's starts at 108 and is 352 wide.
  const float textLeft = 32 + icon;
  const float textWidth = kLabelWidth - textLeft - 20;
  label.Label({.name = "Title",
               .text = ui::Literal(std::string(title)),
               .style = kRankName,
               .at = ui::TopLeft(textLeft + textWidth / 2, isActive ? 36 : 30).Sized(textWidth, 40)});
  if (!isActive) {
    label.Label({.name = "Points",
                 .text = ui::Text("ranks_from_points", points),
                 .style = kRankPoints,
                 .at = ui::TopLeft(textLeft + textWidth / 2, 64).Sized(textWidth, 30)});
  } else {
    const auto& mechanic = frame::Services().MechanicsManager().GetMechanic<SkillPointsLogicMechanic>();
    const auto& data = frame::GameSettings::Instance().LocaleData.SkillPointsData;
    ui::Bar& bar = label.Bar({.name = "Progress",
                              .tone = ui::Basil,
                              .at = ui::TopLeft(textLeft + textWidth / 2, 92),
                              .size = {textWidth, 36}});
    // The bar measures from the rank's floor, the text from zero. With a floor of 100, a next rank
    // at 300 and a total of 150, the bar stands at 0.25 while the text reads 150 / 300.
    bar.SetValue(CurrentProgress(mechanic.Ranks(), data));
    bar.SetText(ui::Literal(fmt::format("{} / {}", points, mechanic.Ranks().NextPointsOfCurrent())));
    label.Label({.name = "Points",
                 .text = ui::Text("ranks_next", mechanic.Ranks().NextPointsOfCurrent() - points),
                 .style = kRankPoints,
                 .at = ui::TopLeft(textLeft + textWidth / 2, 136).Sized(textWidth, 30)});
  }
  _labels.push_back(&label.GetNode());
}

}  // namespace morvane::mechanics
