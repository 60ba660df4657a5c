#pragma once

#include <optional>

#include "engagement/country_pictures/picture_loader.h"
#include "engine/core/event.h"
#include "engine/gfx/sprite.h"
#include "puzzle/mechanics/base_mechanic.h"

namespace morvane {
class Image;
}

namespace morvane::frame {
class Town;
}

namespace morvane::engagement {

// Lays the country's own tablecloth under the board as a level opens, and fetches the next country's pictures on the
// last level of a country, so that they are there when the player arrives.
class TableclothLogicMechanic : public puzzle::BaseMechanic {
 public:
  // The cloth is drawn into `tableclothBackground`; its built-in picture is the one it shows at first.
  explicit TableclothLogicMechanic(Image& tableclothBackground);

  Task<> AwakeCall(frame::BreakerHelper& breaker) override;
  void Apply() override;

  // The country of the level in play: for the grand tour, that of the tour's town.
  static CountryType GetCountryForUse();
  // Asks for the pictures of the country `increment` after the town's, and tells whoever listens of its first town.
  static void LoadNextSprite(const frame::Town& town, int increment);
  // Raised with the first town of a country whose pictures were just asked for ahead.
  static Event<const frame::Town&>& LoadNextEvent();

 private:
  Ref<Image> _background;
  Sprite _defaultSprite;
  std::optional<Sprite> _lastSprite;
  bool _isFirstSend = true;
};

}  // namespace morvane::engagement
