#pragma once

#include <string>

#include "engine/scene/component.h"
#include "frame/localization/language.h"

namespace morvane {
class Rig;
}

namespace morvane::puzzle {

// A flag on its pole, fitted into its node. To grey it out, grey the node.
class FlagView : public Component {
 public:
  enum class FlagType { Idle, Motionless };

  static constexpr int kEndless = -1;

  // It waves `loop` times and then stands still.
  explicit FlagView(int loop = kEndless) : _loop(loop) {}

  // The flag of the game country with this id, or of a language.
  void Show(int indexFlag);
  void Show(frame::Language language);

  template <class Flag>
  void ShowAndPlayIdle(Flag flag) {
    Show(flag);
    PlayAnimation(FlagType::Idle);
  }

  void PlayAnimation(FlagType type);

  // The still picture of a game country's flag: "flags/gb" for the United Kingdom.
  static std::string CountrySprite(int indexFlag);

 private:
  void OnCreate() override;

  Ref<Rig> _rig;
  int _loop;
  int _countRepeat = 0;
};

}  // namespace morvane::puzzle
