/*
 * Runs a pooled trail of sparks on one particle child that is made once and recoloured at each
 * Play. Play picks a colour and gradient from a shared table and starts the sparks, ReInitLayout
 * moves the node to another layer, and Clear drops the sparks and undoes that layer change.
 */
#include "presentation/vfx/plume_view.h"

#include "engine/particles/particles.h"
#include "engine/util/random.h"

namespace morvane::presentation {
namespace {

ParticleSettings Trail() {
  return {.sprite = "ui/sparkle",
          .loop = true,
          .rate = 30,
          .spacing = 9,
          .limit = 90,
          .worldSpace = true,
          .life = {0.35f, 0.6f},
          .speed = {5, 30},
          .spin = {-90, 90},
          .size = {14, 28},
          .sizeOverLife = {{{0, 1, 0, 0}, {1, 0.2f, -1, 0}}},
          .trailSeconds = 0.15f};
}

}  // namespace

// Both lists are read with one index, so they must keep the same length and order.
const PlumeView::PlumeSetting& PlumeView::PlumeSetting::Shared() {
  // The plain trail is golden; those of a queue take the colours of the game's materials.
  static const PlumeSetting setting{
      .colors = {Color::Hex(0xFFE98A), Color::Hex(0x7ED957), Color::Hex(0x62C4F2), Color::Hex(0xF4705A)},
      .gradients = {Gradient{Color::Hex(0xFFFDF5), Color::Hex(0xFFDB5E), Color::Hex(0xF7A81B, 0)},
                    Gradient{Color::Hex(0xFFFDF5), Color::Hex(0x7ED957), Color::Hex(0x3FA535, 0)},
                    Gradient{Color::Hex(0xFFFDF5), Color::Hex(0x62C4F2), Color::Hex(0x2A8FD4, 0)},
                    Gradient{Color::Hex(0xFFFDF5), Color::Hex(0xF4705A), Color::Hex(0xD9382B, 0)}}};
  return setting;
}

void PlumeView::OnCreate() {
  GetNode().SetTakesInput(false);
  particleSystem = &GetNode().AddChild<Particles>("Trail", {}, Trail());
  // Clear uses the particle child, so it has to come after AddChild.
  Clear();
}

void PlumeView::Play(PlumeType plumeType) {
  const PlumeSetting& setting = PlumeSetting::Shared();
  const int last = static_cast<int>(setting.colors.size()) - 1;
  // With four colours `last` is 3, so a queue draws from index 1 up and index 0 stays with the
  // plain trail. A table of one colour gives 0 to both types.
  const int index = plumeType == PlumeType::Default || last < 1 ? 0 : Random::Shared().Range(1, last + 1);
  particleSystem->Settings().colors = {setting.colors[index]};
  particleSystem->Settings().colorOverLife = setting.gradients[index];
  GetNode().SetActive(true);
  particleSystem->Play();
}

void PlumeView::ReInitLayout(SortingType sortingType, int sortingOrder) {
  GetNode().SetSorting(sortingType, sortingOrder);
}

void PlumeView::Clear() {
  particleSystem->Clear();
  ReInitLayout(SortingType::ParticleSystem, 1);
}

}  // namespace morvane::presentation
