/*
 * Shows a flag by choosing a rig skin, and counts finished waves to bring it to rest.
 */
#include "puzzle/controls/flag_view.h"

#include "engine/rig/rig.h"
#include "engine/scene/node.h"

namespace morvane::puzzle {
namespace {

// Indexed by country id, so the order matters: 11 gives "gb". An id outside the list makes at()
// throw.
constexpr std::array kCountrySkins{"it", "za", "th", "tr", "es", "dz", "au", "in",
                                   "br", "fr", "de", "gb", "cn", "ru", "us"};
constexpr std::array kLanguageSkins{"gb", "de", "fr", "es", "br", "ru", "it"};
constexpr float kTimeScale = 0.4f;

}  // namespace

void FlagView::OnCreate() {
  _rig = &GetNode().Add<Rig>("flag");
  _rig->SetTimeScale(kTimeScale);
  _rig->Completed.Subscribe(this, [this](std::string_view) {
    // With a loop of 3 the count goes 2, 1, 0 and the third wave ends the motion. The endless -1
    // fails the first test and is never counted down.
    if (_countRepeat > 0 && --_countRepeat == 0) PlayAnimation(FlagType::Motionless);
  });
}

void FlagView::Show(int indexFlag) { _rig->SetSkin(kCountrySkins.at(indexFlag)); }

std::string FlagView::CountrySprite(int indexFlag) { return std::string("flags/") + kCountrySkins.at(indexFlag); }

void FlagView::Show(frame::Language language) { _rig->SetSkin(kLanguageSkins[static_cast<size_t>(language)]); }

void FlagView::PlayAnimation(FlagType type) {
  _countRepeat = type == FlagType::Idle ? _loop : 0;
  _rig->Loop(type == FlagType::Idle ? "idle" : "motionless");
}

}  // namespace morvane::puzzle
