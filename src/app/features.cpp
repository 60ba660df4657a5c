#include "app/features.h"

#include "app/scene_builder.h"
#include "puzzle/mechanics/mechanics_manager.h"

namespace morvane::app {

void RegisterFeatures() {
  // TODO(wheel): RegisterStartRule(TypeDialogs::DailyBonus, ...) and the kitchen's Wheel slot.
  // TODO(promo): RegisterStartRule(TypeDialogs::Promo, ...), the store interceptor and the kitchen's promo timer.
  // TODO(store): SetStoreOpener, the Bottom panel of the level-complete window, the bought box's back key.
  // TODO(piggy_bank): the AboveNext panel, the kitchen's PiggyBank slot and the effect view's busy check.
  // TODO(events): RegisterStartRule(TypeDialogs::Events, ...) and the kitchen's Event slot.
  // TODO(postcards): the kitchen's Postcards slot and the postcard view's back key.
}

void AddFeatureServices(SceneBuilder& /*scene*/) {
  // TODO(promo): PromoController.
}

void AddFeatureMechanics(puzzle::MechanicsManager& /*manager*/, puzzle::GameScreen& /*screen*/) {
  // TODO(visitors): Retention, LadyBug, Butterfly and GoldenButterfly.
  // TODO(trains): Train, and the train run through AddWithoutCell, since it shares the visitor's id.
  // TODO(events): Events.
  // TODO(postcards): Postcard.
  // TODO(piggy_bank): PiggyBank.
  // TODO(country_pictures): Tablecloth, CustomGameScreen, WelcomeScreenLogicMechanic and ChristmasBalls.
}

}  // namespace morvane::app
