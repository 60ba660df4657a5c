#include "dialogs/final/progress_final_view.h"

#include "engine/tween/tweens.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/effects.h"
#include "puzzle/controls/flag_view.h"
#include "ui/box.h"

namespace morvane::dialogs {
namespace {

using presentation::AudioManager;
using presentation::SoundType;

constexpr float kMarkSeconds = 0.1f;
constexpr int kBurstOrder = 10;
constexpr float kBarHeight = 40;
constexpr float kGiftSize = 92;
constexpr float kBarTop = 84;
constexpr float kBarLeft = 28;
// Leaves room for the gift at the bar's end.
constexpr float kBarRight = 88;

Placement BarBand() {
  return {.anchorMin = {0, 1},
          .anchorMax = {1, 1},
          .position = {(kBarLeft - kBarRight) / 2, -kBarTop - kBarHeight / 2},
          .sizeDelta = {-kBarLeft - kBarRight, kBarHeight}};
}

}  // namespace

void ProgressFinalView::OnCreate() {
  ui::Box box(this);
  ui::Box town = box.Row({.name = "TownRow", .at = ui::Top(28), .size = {0, 56}, .spacing = 12});
  _flagView = &town.Add<puzzle::FlagView>({.name = "Flag", .size = {52, 50}}, 2);
  TextStyle style = ui::Heading.Sized(32);
  style.wrap = false;
  _townText = &town.Label({.name = "Town", .style = style, .size = {0, 50}, .grow = Label::Grow::Width});
  _successProgress =
      town.Image({.name = "TownDone", .sprite = "ui/icon_check", .size = {40, 40}, .color = ui::Basil.dark})
          .GetNode();
  _progress = &box.Bar({.name = "Progress", .at = BarBand()});
  giftImage = &box.Image(
      {.name = "Gift", .sprite = "final/gift", .at = ui::TopRight(kBarRight / 2, kBarTop + kBarHeight / 2 - 6),
       .size = {kGiftSize, 0}});
  Clear();
}

void ProgressFinalView::ReInit(int idCountry, std::string_view town, const Level& level) {
  _level = level;
  _flagView->ShowAndPlayIdle(idCountry);
  ui::SetText(*_townText, ui::Literal(town));
  const int index = level.currentLevel % level.countLevel;
  _progress->SetText(ui::Literal(fmt::format("{}/{}", index, level.countLevel)));
  _progress->SetValue(FillOf(level.currentLevel));
  giftImage->GetNode().SetActive(!level.lastTown);
  // TODO(map): at a country's last town, the panel of its souvenir from RewardsProgress, filled as the town is, with
  // the clock of country 11 and, on a replay, its rays lit at once.
}

float ProgressFinalView::FillOf(int levels) const {
  return std::clamp(static_cast<float>(levels) / static_cast<float>(_level.countLevel), 0.f, 1.f);
}

Tween ProgressFinalView::ReInitEventShowFinish(float d) {
  const int index = _level.currentLevel % _level.countLevel;
  Timeline sequence(this);
  sequence.Insert(0, _progress->AnimateTo(_level.lastLevel ? 1 : FillOf(_level.currentLevel + 1), d)
                         .SetEase(Ease::InOutQuad));
  sequence.InsertCallback(d, [this, index] {
    AudioManager::Play(SoundType::SfxProgressBarClick);
    _progress->SetText(ui::Literal(fmt::format("{}/{}", index + 1, _level.countLevel)));
  });
  if (_level.lastLevel) {
    sequence.InsertCallback(d, [this] {
      Node& bar = _progress->GetNode();
      presentation::Effects::Play(presentation::Effects::TypeEffects::Two, bar, bar.WorldPosition(),
                                  SortingType::VfxOverDialog, kBurstOrder);
      AudioManager::Play(SoundType::SfxProgressBarComplete);
    });
    sequence.Insert(d, tween::Scale(_successProgress, 1, kMarkSeconds).SetEase(Ease::OutBack));
    if (!_level.lastTown && _level.firstGame) sequence.AppendInterval(d);
  }
  return sequence;
}

// The mark keeps its room in the row while it is hidden, so that the name does not move when it comes.
void ProgressFinalView::Clear() { _successProgress->SetScale(0); }

}  // namespace morvane::dialogs
