#pragma once

#include "engine/scene/component.h"

namespace morvane {
class Image;
}

namespace morvane::frame {

// The terrace above the bay, with the logo: what the loading screen and the loading cover show. It hides whatever lies
// behind it and catches every touch. Each time it appears it takes the language's logo and the season's decorations.
class LoadingPicture : public Component {
 public:
  // Starts reading the page that the picture is drawn from, so that a launch reads it while its window opens rather
  // than after. It needs no window.
  static void ReadAhead();

 private:
  void OnCreate() override;
  void OnEnable() override;

  Ref<Image> logoImage;
  Ref<Image> awning;
  Ref<Image> table;
};

}  // namespace morvane::frame
