/*
 * Draws the pizza in step with the found words. CreatePizza turns the recipe into hidden pieces,
 * UpdatePizza picks those that the count has earned, and ShowComponents places them and either
 * shows them at once or drops them one by one. Places and angles come from the pizza's own seeded
 * source, so the order of the draws decides the layout. A piece is blocked while it waits for its
 * drop and active once it begins to show. Clear stops the timers, destroys toppings and spices and
 * brings the pizza home, so it runs before each new recipe.
 */
#include "mechanics/pizza/pizza_view.h"

#include <cmath>
#include <numbers>

#include "engine/gfx/image.h"
#include "engine/gfx/texture.h"
#include "engine/tween/tweens.h"
#include "engine/util/clock.h"
#include "mechanics/pizza/pizza.h"
#include "presentation/audio/audio_manager.h"

namespace morvane::mechanics {
namespace {

using presentation::AudioManager;
using presentation::SoundType;

constexpr float kDropStep = 0.1f;
// The level's end goes on this long before the last word's toppings have all landed.
constexpr float kFinishAhead = 0.7f;
// Each piece draws this many places from the seeded source. Another number would shift all later
// draws, and a stored seed would then give a different pizza.
constexpr int kCandidates = 50;
constexpr float kSpiceFade = 0.3f;
constexpr std::string_view kSpiceSprites[kSpiceTypes] = {"pizza/spice_salt", "pizza/spice_black_pepper",
                                                         "pizza/spice_green_pepper"};
constexpr Vec2 kSpiceSize{30, 30};

float ToRadians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

}  // namespace

void ComponentPizza::OnCreate() { _image = &GetNode().Add<Image>(); }

void ComponentPizza::SetDescription(const FormulaPizza::Description& description) {
  _description = description;
  _image->SetSprite(description.Component());
  _image->SetNativeSize();
}

// Ends the running animation and marks the piece as active at once, even if it still has to fade
// in. Only the two scale states use `position` and `angle`; the dough and the sauce are shown
// where they already are.
void ComponentPizza::SetState(StateAnimations state, Vec2 position, float angle, Action finish) {
  Node& node = GetNode();
  _block = false;
  _activity = true;
  node.SetActive(true);
  _sequence.Kill();
  const bool isPlaced = state == StateAnimations::ShowScaleDuration || state == StateAnimations::ShowScaleMoment;
  if (isPlaced) {
    node.SetRotation(angle);
    node.SetPosition(position);
  }
  switch (state) {
    case StateAnimations::Show:
    case StateAnimations::ShowScaleMoment:
      node.SetAlpha(1);
      node.SetScale(1);
      if (finish) finish();
      break;
    case StateAnimations::ShowDoFade:
      node.SetAlpha(0);
      _sequence = Timeline(this).Append(tween::Fade(this, 1, duration)).AppendCallback(std::move(finish));
      break;
    case StateAnimations::ShowScaleDuration:
      node.SetAlpha(0);
      node.SetScale(2);
      // With a duration of 0.3 the fade runs from 0 to 0.3 s and the shrinking from 0.15 to 0.45
      // s, so the piece is fully visible before it settles.
      _sequence = Timeline(this)
                      .Append(tween::Fade(this, 1, duration))
                      .Insert(duration * 0.5f, tween::Scale(this, 1, duration))
                      .AppendCallback(std::move(finish));
      break;
  }
}

// Draws a fixed number of random places and keeps the one whose nearest neighbour in `placed` is
// farthest away. The chosen place is added to `placed`, so the next piece of the layer keeps its
// distance from it too.
Vec2 ComponentPizza::GenerationPosition(std::vector<Vec2>& placed, PizzaRandom& random) const {
  const float radius = GetNode().Parent()->Width() * 0.5f;
  const Vec2 size = GetNode().Size();
  // Half of the longer side and one percent more stay free at the edge. In a disc of radius 160 a
  // 60 by 40 piece may go 129.7 from the centre; a piece too large for the disc goes to the
  // centre.
  const float reach = std::max(0.f, radius - std::max(size.x, size.y) * 0.5f * 1.01f);
  Vec2 best{};
  float bestScore = -1;
  for (int i = 0; i < kCandidates; ++i) {
    Vec2 candidate;
    do {
      // The square root spreads the places evenly over the area; a plain random distance would
      // crowd them near the centre.
      const float distance = reach * std::sqrt(static_cast<float>(random.NextDouble()));
      const float angle = static_cast<float>(random.Next(0, 628)) * 0.01f;
      candidate = {distance * std::cos(angle), distance * std::sin(angle)};
    } while (glm::length(candidate) > radius);
    // With nothing placed yet each candidate scores 0, so the first one beats -1 and stays. The
    // others are drawn all the same, which uses up the source as for any later piece.
    float score = 0;
    if (!placed.empty()) {
      score = std::numeric_limits<float>::max();
      for (const Vec2 other : placed) score = std::min(score, glm::distance(candidate, other));
    }
    // Ties keep the earlier candidate.
    if (score > bestScore) {
      bestScore = score;
      best = candidate;
    }
  }
  placed.push_back(best);
  return best;
}

void ComponentPizza::Cooking() {
  if (_description.CookingHide) {
    GetNode().SetAlpha(0);
    return;
  }
  _image->SetSprite(_description.CookingComponent());
  if (_description.CenterPositionCooking) {
    GetNode().SetPosition({});
    GetNode().SetRotation(0);
  }
  // The cooked picture may have other measures than the raw one, so the size is taken again.
  _image->SetNativeSize();
}

// Leaves a piece hidden and neither active nor blocked, which is the state in which UpdatePizza
// may pick it. A new topping starts this way too.
void ComponentPizza::Clear() {
  _sequence.Kill();
  Node& node = GetNode();
  node.SetRotation(0);
  node.SetAlpha(0);
  _activity = false;
  _block = false;
  node.SetActive(false);
}

void PizzaView::OnCreate() {
  _home = GetNode().Parent();
  _homePlacement = GetNode().GetPlacement();
  Layout();
  // The spices have a source of their own, so sprinkling never shifts the draws that place the
  // toppings.
  _spiceRandom.Seed(static_cast<uint64_t>(Clock::UnixSeconds()));
}

// The recipe's first entry is the dough, the second the sauce and the rest are toppings. It needs
// at least two entries, as `at` throws on a shorter one.
void PizzaView::CreatePizza(Pizza& pizza) {
  Clear();
  _pizza = &pizza;
  const std::vector<FormulaPizza::Description>& recipe = pizza.Formula().Descriptions();
  basic->SetDescription(recipe.at(0));
  sauce->SetDescription(recipe.at(1));
  for (size_t i = 2; i < recipe.size(); ++i) {
    auto& piece = elements->AddChild<ComponentPizza>(
        std::string(ComponentsPizza::KindName(recipe[i].ComponentType, recipe[i].Kind)));
    piece.SetDescription(recipe[i]);
    piece.Clear();
    _toppings.push_back(&piece);
  }
}

void PizzaView::UpdatePizza(bool isSuccessGame, bool restoration, Action finish) {
  const int countOpen = _pizza ? _pizza->CountOpen() : 0;
  // From the first word on, the cooked pictures' page is read on a thread of its own, so that the oven at the end does
  // not wait for it; not sooner, when it would share the processor with the level's first frame.
  if (countOpen > 0) {
    if (const Sprite cooked(basic->Description().CookingComponent()); cooked) cooked->texture->ReadSoon();
  }
  // The first word brings only the sauce, so toppings start with the second.
  if (countOpen > 1) {
    std::vector<ComponentPizza*> candidates;
    for (ComponentPizza* piece : _toppings) {
      // At a count of 3 a piece of word 4 stays out. In play, the block also keeps out a piece
      // that is queued but has not dropped yet, so a quick next word does not queue it twice.
      if (piece->IdWord() > countOpen || (!restoration && (piece->Activity() || piece->Block()))) continue;
      piece->SetBlock(true);
      piece->GetNode().BringToFront();
      candidates.push_back(piece);
    }
    // From here `finish` is called only when restoring or for the last word; an ordinary word's
    // callback is not called.
    ShowComponents(isSuccessGame, candidates, restoration, std::move(finish));
  } else if (finish) {
    finish();
  }
  if (!basic->Activity()) basic->SetState(ComponentPizza::StateAnimations::Show);
  if (!sauce->Activity() && countOpen > 0) {
    SoundPlay(ComponentsPizza::Components::Sauces);
    sauce->SetState(restoration ? ComponentPizza::StateAnimations::Show : ComponentPizza::StateAnimations::ShowDoFade);
  }
}

// Takes the place first and the angle second from the same source. The same seed gives the same
// layout only while the pieces and these two draws keep their order.
Vec2 PizzaView::Place(ComponentPizza& piece, float& angle) {
  // Each kind of component has its own list, so pieces keep apart from their own kind but may lie
  // over another.
  auto& placed = _placed[static_cast<size_t>(piece.Description().ComponentType)];
  const Vec2 position = piece.GenerationPosition(placed, _pizza->RandomPizza());
  angle = static_cast<float>(_pizza->RandomPizza().Next(0, 360));
  return position;
}

void PizzaView::ShowComponents(bool isSuccessGame, const std::vector<ComponentPizza*>& candidates, bool restoration,
                               Action finish) {
  if (restoration) {
    for (ComponentPizza* piece : candidates) {
      float angle = 0;
      const Vec2 position = Place(*piece, angle);
      piece->SetState(ComponentPizza::StateAnimations::ShowScaleMoment, position, angle);
    }
    if (finish) finish();
    return;
  }

  // A group that comes while the last one still falls waits for it.
  float time = _dropSequence.IsActive() ? _dropSequence.Duration() - _dropSequence.Elapsed() + kDropStep : 0;
  Timeline drops(this);
  // Places are drawn now, in list order, and not when the pieces land. The callback carries them
  // along and checks its Ref, since the piece may be gone by then.
  for (ComponentPizza* piece : candidates) {
    float angle = 0;
    const Vec2 position = Place(*piece, angle);
    drops.InsertCallback(time, [piece = Ref<ComponentPizza>(piece), position, angle] {
      if (!piece) return;
      SoundPlay(piece->Description().ComponentType);
      piece->SetState(ComponentPizza::StateAnimations::ShowScaleDuration, position, angle);
    });
    time += kDropStep;
  }
  _dropSequence = drops;
  if (!isSuccessGame) return;
  // `time` is now one step past the last drop. Ten pieces with no wait give 1.0 s, so `finish`
  // comes after 0.3 s; five give 0.5 s, and it is called at once.
  time -= kFinishAhead;
  if (time <= 0) {
    if (finish) finish();
  } else {
    _finishCall = tween::After(this, time, std::move(finish)).SetUnscaled();
  }
}

void PizzaView::CookingMoment() {
  basic->Cooking();
  sauce->Cooking();
  // The cheese melts under the other toppings, which stay on top of it as they came out of the oven.
  const auto isCheese = [](const ComponentPizza* piece) {
    return piece->Description().ComponentType == ComponentsPizza::Components::Cheese;
  };
  // Each pass brings its pieces to the front, so those of the second pass end up above the first.
  // Within a pass the order of `_toppings` holds.
  for (const bool cheese : {true, false}) {
    for (ComponentPizza* piece : _toppings) {
      if (isCheese(piece) != cheese) continue;
      piece->GetNode().BringToFront();
      piece->Cooking();
    }
  }
}

// Sprinkles on the topmost layer that is shown: toppings, else sauce, else dough. With none of
// them shown nothing is added.
void PizzaView::PlaySpicesShow(TypeSpice type) {
  const int count = _spiceRandom.Range(1, 3);
  Node* parent = nullptr;
  bool isOnTop = false;
  if (ShownToppings() > 0) {
    parent = elements;
    isOnTop = true;
  } else if (sauce->Activity()) {
    parent = &sauce->GetNode();
  } else if (basic->Activity()) {
    parent = &basic->GetNode();
  }
  if (!parent) return;

  // The radius comes from the toppings' group even when the spice goes onto the sauce or the
  // dough.
  const float radius = std::floor(elements->Width() * 0.5f);
  for (int i = 0; i < count; ++i) {
    const float distance = std::sqrt(_spiceRandom.Value()) * radius;
    const float angle = ToRadians(static_cast<float>(_spiceRandom.Range(0, 360)));
    Node& spice = parent->AddChild(
        "Spice", {.position = {distance * std::cos(angle), distance * std::sin(angle)}, .sizeDelta = kSpiceSize});
    spice.Add<Image>(kSpiceSprites[static_cast<int>(type)]);
    spice.SetRotation(static_cast<float>(_spiceRandom.Range(0, 360)));
    spice.SetAlpha(0);
    // On the dough the spice goes behind its other children. The sauce is one of them, so a sauce
    // that comes later covers the spice.
    isOnTop ? spice.BringToFront() : spice.SetSiblingIndex(0);
    tween::Fade(spice, 1, kSpiceFade);
    // Spices may hang on the dough or the sauce, which outlive the level, so Clear needs this list
    // to destroy them.
    _spices.push_back(&spice);
  }
}

void PizzaView::MoveTo(Node& parent, Vec2 position, float scale) {
  Node& node = GetNode();
  // Read before the parent changes and written back afterwards, so the pizza keeps its own size in
  // the new place and only `scale` alters how large it looks.
  const Vec2 size = node.Size();
  node.SetParent(parent, Keep::LocalPlace);
  node.SetPlacement(Placement{.position = position}.Sized(size.x, size.y));
  node.SetScale(scale);
}

void PizzaView::Clear() {
  Node& node = GetNode();
  if (Node* home = _home.Get(); home && node.Parent() != home) {
    node.SetParent(*home, Keep::LocalPlace);
    node.SetSiblingIndex(0);
  }
  node.SetPlacement(_homePlacement);
  node.SetScale(1);
  // A drop or a `finish` still waiting is given up here and not called, so nothing from the old
  // level reaches the next one.
  _dropSequence.Kill();
  _finishCall.Kill();
  for (ComponentPizza* piece : _toppings) piece->GetNode().Destroy();
  for (Node* spice : _spices) spice->Destroy();
  _toppings.clear();
  _spices.clear();
  // Without this the first pieces of the next pizza would keep away from toppings that no longer
  // exist.
  for (auto& placed : _placed) placed.clear();
  sauce->Clear();
}

// Counts the pieces whose drop has begun; those still queued are blocked but not active.
int PizzaView::ShownToppings() const {
  return static_cast<int>(
      std::ranges::count_if(_toppings, [](const ComponentPizza* piece) { return piece->Activity(); }));
}

void PizzaView::SoundPlay(ComponentsPizza::Components component) {
  // Indexed by the value of `component`, so the order of the sounds has to follow that enum.
  static constexpr SoundType kSounds[] = {SoundType::Ignore,        SoundType::SfxFillSauce,
                                          SoundType::SfxFillMeat,   SoundType::SfxFillVegetable,
                                          SoundType::SfxFillCheese, SoundType::SfxFillGreens};
  const SoundType sound = kSounds[static_cast<int>(component)];
  if (sound != SoundType::Ignore) AudioManager::Play(sound);
}

}  // namespace morvane::mechanics
