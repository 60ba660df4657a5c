#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace morvane {
class Rig;
}

namespace morvane::engagement {

// What shows only in the New Year's season: its node is seen whenever it is enabled then, and never otherwise.
class NewYearDecor : public Component {
 private:
  void OnEnable() override;
};

// A rig in its first skin, or its second in the season.
class NewYearSkeletonElement : public Component {
 public:
  explicit NewYearSkeletonElement(std::vector<std::string> skins) : skins(std::move(skins)) {}

  // Out-of-range indices take the nearest skin.
  void ChangeSkin(int index);

  std::vector<std::string> skins;

 private:
  void OnCreate() override;
};

}  // namespace morvane::engagement
