/*
 * Plays the chef's clips by type and reacts to the rig's signals with the clap sound and a
 * repeated clapping.
 */
#include "dialogs/final/chef_view.h"

#include <array>

#include "engine/rig/rig.h"
#include "presentation/audio/audio_manager.h"

namespace morvane::dialogs {
namespace {

struct ChefClip {
  std::string_view name;
  bool loop;
};

// By ChefType.
constexpr std::array<ChefClip, 6> kClips{{
    {"action_pizza", false},
    {"clapping", false},
    {"idle", true},
    {"idle_ads", true},
    {"like", false},
    {"like_idle", false},
}};

constexpr std::string_view kClapEvent = "clap";

}  // namespace

void ChefView::OnCreate() {
  _rig->Completed.Subscribe(this, [this](std::string_view clip) { OnCompleted(clip); });
  _rig->ClipEvent.Subscribe(this, [this](std::string_view name) {
    if (_isActivitySound && name == kClapEvent) presentation::AudioManager::Play(presentation::SoundType::SfxChefClaps);
  });
}

void ChefView::PlayAnimation(ChefType type) {
  // The enum's value is the index, so kClips and ChefType must keep the same order and length.
  const ChefClip& clip = kClips[static_cast<size_t>(type)];
  _rig->Play(clip.name, clip.loop ? Rig::Repeat::Loop : Rig::Repeat::Once);
}

void ChefView::OnCompleted(std::string_view clip) {
  // Clapping is a one-shot clip that restarts here; once the sound is switched off, the current
  // run plays out and is not started again.
  if (_isActivitySound && clip == kClips[static_cast<size_t>(ChefType::Clapping)].name) {
    PlayAnimation(ChefType::Clapping);
  }
}

}  // namespace morvane::dialogs
