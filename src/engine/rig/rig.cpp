/*
 * Plays a skeleton's clips on a node and draws its parts. Update spends each frame's time through
 * Advance, which moves the clip on, raises its events and goes over to the queued clip or the next
 * round. Draw and PartWorldPosition work out the poses afresh through PlaceIn: rest pose, clip,
 * cross-fade, then parents. Play, Queue, Clear and SetRig change the clip through State::Start,
 * whose counter shows Advance that a handler has stepped in.
 */
#include "engine/rig/rig.h"

#include "engine/gfx/draw_list.h"
#include "engine/rig/skeleton.h"
#include "engine/scene/world.h"
#include "engine/util/random.h"

namespace morvane {
namespace {

constexpr float kCrossFadeSeconds = 0.12f;

// How long a blink shuts the eyes, and how long they stay open between blinks: a while, or a moment before the odd
// second blink. A rig that has just come blinks a little sooner.
constexpr float kShutSeconds = 0.12f;
constexpr float kLeastOpenSeconds = 2;
constexpr float kMostOpenSeconds = 6;
constexpr float kMostFirstOpenSeconds = 4;
constexpr float kTwiceChance = 0.2f;
constexpr float kOpenSecondsOfTwice = 0.16f;

// Each rig blinks at moments of its own. They come from a source of its own, so that the game's other chances stay
// where they were; as rigs are made in the same order, a run still repeats.
Random BlinkChance() {
  static uint64_t rigs = 0;
  return Random(++rigs);
}

// Counts down one of two times: the eyes are shut exactly while _shutLeft is above zero, and
// otherwise _openLeft runs. A call to Advance changes between them at most once.
class Blinking {
 public:
  void Restart() {
    _shutLeft = 0;
    _isSecond = false;
    _openLeft = _chance.Range(kShutSeconds, kMostFirstOpenSeconds);
  }

  void Advance(float seconds) {
    if (_shutLeft <= 0) {
      _openLeft -= seconds;
      if (_openLeft <= 0) _shutLeft = kShutSeconds;
      return;
    }
    _shutLeft -= seconds;
    if (_shutLeft > 0) return;
    // After a second blink _isSecond turns false without a draw, so three quick ones never follow
    // each other. One blink in five that is not itself a second is followed by another after 0.16
    // seconds.
    _isSecond = !_isSecond && _chance.Chance(kTwiceChance);
    _openLeft = _isSecond ? kOpenSecondsOfTwice : _chance.Range(kLeastOpenSeconds, kMostOpenSeconds);
  }

  bool IsShut() const { return _shutLeft > 0; }

 private:
  Random _chance = BlinkChance();
  float _openLeft = 0;
  float _shutLeft = 0;
  bool _isSecond = false;
};

// One without a clip stands for the rest pose. nextEvent is the index of the first event not yet
// raised in this round.
struct Playback {
  const Clip* clip = nullptr;
  Rig::Repeat repeat = Rig::Repeat::Once;
  float time = 0;
  size_t nextEvent = 0;
  bool finished = false;
};

// A part's pose with those of all its parents applied.
struct Placed {
  Transform transform;
  float alpha = 1;
};

// The weight is the share of the old pose: 1 shows only the old, 0 only the new. The sprite is not
// mixed, so the new clip's picture shows at once.
void MixIn(const PartPose& old, float weight, PartPose& pose) {
  pose.position = glm::mix(pose.position, old.position, weight);
  // Turns the shorter way round: from an old 350 to a new 10 the difference of 340 becomes -20,
  // and half way the angle is 0.
  pose.rotation += std::remainder(old.rotation - pose.rotation, 360.f) * weight;
  pose.scale = glm::mix(pose.scale, old.scale, weight);
  pose.alpha = std::lerp(pose.alpha, old.alpha, weight);
}

}  // namespace

struct Rig::State {
  void Complain(std::string_view kind, std::string_view name) const {
    log::Error("Rig \"{}\" has no {} \"{}\".", skeleton->name, kind, name);
  }

  const Clip* RequireClip(std::string_view name) const {
    const auto found = skeleton->clips.find(name);
    if (found != skeleton->clips.end()) return &found->second;
    Complain("clip", name);
    return nullptr;
  }

  std::optional<size_t> RequirePart(std::string_view name) const {
    const std::optional<size_t> part = skeleton->FindPart(name);
    if (!part) Complain("part", name);
    return part;
  }

  // One clip blends into another; the first, and one that starts over, begin exactly at their first keys.
  void Start(const Playback& next) {
    const bool blends = playing.clip && next.clip && next.clip != playing.clip;
    if (blends) {
      // Must run before `playing` is replaced. It takes in a fade that is still under way, so a
      // clip that interrupts one starts from what is on show.
      RefreshPoses();
      fadingPoses = poses;
    }
    fadeLeft = blends ? kCrossFadeSeconds : 0;
    playing = next;
    ++starts;
  }

  void StartQueued() {
    // Start copies the entry, so it can be erased afterwards.
    Start(queue.front());
    queue.erase(queue.begin());
  }

  void RefreshPoses() {
    poses.resize(skeleton->parts.size());
    // Clips add to the poses, so each refresh starts again from rest.
    std::ranges::transform(skeleton->parts, poses.begin(), &Skeleton::Part::rest);
    if (playing.clip) playing.clip->Apply(playing.time, poses);
    // While a fade runs, fadingPoses has one entry for each part of the present skeleton: fades
    // only start between two clips, and changing the rig ends them.
    if (fadeLeft <= 0) return;
    // Falls from 1 to 0 as the fade runs out, and is a half at 0.06 seconds.
    const float weight = Evaluate(Ease::InOutSine, fadeLeft / kCrossFadeSeconds);
    for (size_t part = 0; part < poses.size(); ++part) MixIn(fadingPoses[part], weight, poses[part]);
  }

  // In a node without a size the rig keeps its own.
  void PlaceIn(const Rect& rect) {
    RefreshPoses();
    const Vec2 size = skeleton->size;
    const bool fits = !rect.IsEmpty() && size.x > 0 && size.y > 0;
    // The smaller ratio keeps the proportions and fits the whole: a skeleton of 200 by 100 in a
    // square of 100 is scaled by 0.5.
    const float scale = fits ? std::min(rect.Width() / size.x, rect.Height() / size.y) : 1;
    const Placed root{Transform::From(rect.Center(), 0, Vec2(scale))};
    placed.resize(poses.size());
    // In this order a parent's entry in `placed` is always ready before its children read it.
    for (const size_t part : skeleton->parentsFirst) {
      const std::optional<size_t> parent = skeleton->parts[part].parent;
      const Placed& base = parent ? placed[*parent] : root;
      const PartPose& pose = poses[part];
      placed[part] = {base.transform * Transform::From(pose.position, pose.rotation, pose.scale),
                      base.alpha * pose.alpha};
    }
  }

  // What the part shows when no clip gives it another picture.
  const Sprite& RestSprite(size_t part) const {
    // A part's own sprite goes before the skin's, and the skin's before the skeleton's.
    if (const auto own = ownSprites.find(part); own != ownSprites.end()) return own->second;
    return skin && skin->contains(part) ? skin->at(part) : skeleton->parts[part].sprite;
  }

  // A blink shuts only the part's own picture: a clip that shows another, as a wink or a smile, keeps it.
  const Sprite& SpriteOf(size_t part) const {
    const Sprite& rest = RestSprite(part);
    const Sprite& shown = poses[part].sprite ? *poses[part].sprite : rest;
    const auto& blink = skeleton->blink;
    if (blink && blink->part == part && blinking.IsShut() && shown == rest) return blink->shut;
    return shown;
  }

  const Skeleton* skeleton = nullptr;
  // Points into the skeleton's skins, so it must be reset whenever the skeleton changes.
  const Skeleton::Skin* skin = nullptr;
  // Keyed by part index, which means something else in another skeleton.
  Skeleton::Skin ownSprites;
  Blinking blinking;

  Playback playing;
  std::vector<Playback> queue;
  float timeScale = 1;
  float fadeLeft = 0;
  // Tells whether a handler has started something else.
  unsigned starts = 0;

  std::vector<PartPose> poses;
  std::vector<PartPose> fadingPoses;
  std::vector<Placed> placed;
};

Rig::Rig(std::string_view name) : _state(std::make_unique<State>()) { SetRig(name); }

Rig::~Rig() = default;

void Rig::SetRig(std::string_view name) {
  // Comes before the change because the playing clip belongs to the old skeleton. In the
  // constructor there is no skeleton yet; that works because starting nothing never refreshes the
  // poses.
  Clear();
  _state->skeleton = &Skeleton::Named(name);
  _state->skin = nullptr;
  _state->ownSprites.clear();
  _state->blinking.Restart();
}

const std::string& Rig::RigName() const { return _state->skeleton->name; }

Vec2 Rig::NativeSize() const { return _state->skeleton->size; }

void Rig::SetSkin(std::string_view skin) {
  const auto& skins = _state->skeleton->skins;
  const auto found = skins.find(skin);
  // An unknown name leaves the present skin on.
  if (found == skins.end() && !skin.empty()) return _state->Complain("skin", skin);
  _state->skin = found == skins.end() ? nullptr : &found->second;
}

std::string_view Rig::SkinName() const {
  for (const auto& [name, skin] : _state->skeleton->skins) {
    if (&skin == _state->skin) return name;
  }
  return {};
}

void Rig::SetPartSprite(std::string_view part, Sprite sprite) {
  if (const auto index = _state->RequirePart(part)) _state->ownSprites[*index] = std::move(sprite);
}

Vec2 Rig::PartWorldPosition(std::string_view part) const {
  const auto index = _state->RequirePart(part);
  // Places the parts anew, so the answer fits the clip's present time even before anything is
  // drawn. An unknown part gives the node's own zero point.
  _state->PlaceIn(GetNode().LocalRect());
  return GetNode().ToWorld(index ? _state->placed[*index].transform.origin : Vec2{});
}

void Rig::Play(std::string_view clip, Repeat repeat) {
  const Clip* found = _state->RequireClip(clip);
  // An unknown clip leaves the present one and the queue as they were.
  if (!found) return;
  _state->queue.clear();
  _state->Start({found, repeat});
}

void Rig::Queue(std::string_view clip, Repeat repeat) {
  const Clip* found = _state->RequireClip(clip);
  if (!found) return;
  _state->queue.push_back({found, repeat});
  // With nothing under way the clip starts now, as Advance does not look at the queue while idle.
  if (!_state->playing.clip || _state->playing.finished) _state->StartQueued();
}

void Rig::Clear() {
  _state->queue.clear();
  _state->Start({});
}

std::string_view Rig::CurrentClip() const {
  return _state->playing.clip ? std::string_view(_state->playing.clip->name) : "";
}

bool Rig::HasClip(std::string_view clip) const { return _state->skeleton->clips.contains(clip); }

float Rig::ClipLength(std::string_view clip) const {
  const Clip* found = _state->RequireClip(clip);
  return found ? found->length : 0;
}

void Rig::SetTimeScale(float scale) { _state->timeScale = scale; }

void Rig::Update() {
  const float seconds = world::DeltaTime() * _state->timeScale;
  if (_state->skeleton->blink) _state->blinking.Advance(seconds);
  // A long frame can cross several ends: a looping clip of 0.1 seconds given 0.25 leaves 0.15,
  // then 0.05, then nothing.
  for (float left = seconds; left > 0;) left = Advance(left);
}

float Rig::Advance(float seconds) {
  State& state = *_state;
  Playback& playing = state.playing;
  state.fadeLeft = std::max(state.fadeLeft - seconds, 0.f);
  if (!playing.clip || playing.finished) return 0;

  const Clip& clip = *playing.clip;
  const unsigned starts = state.starts;
  // Taken before the time is capped: at 0.95 of a clip of 1 second, a step of 0.1 leaves 0.05
  // over.
  const float leftOver = playing.time + seconds - clip.length;
  playing.time = std::min(playing.time + seconds, clip.length);
  while (playing.nextEvent < clip.events.size() && clip.events[playing.nextEvent].time <= playing.time) {
    // The index moves on before the handlers run, so if one starts another clip, that clip's own
    // index stays untouched.
    ClipEvent.Raise(clip.events[playing.nextEvent++].name);
    // What a handler has started begins at its first keys; the rest of this frame is not spent on
    // it.
    if (state.starts != starts) return 0;
  }
  if (leftOver < 0) return 0;

  Completed.Raise(clip.name);
  if (state.starts != starts) return 0;
  // The queue is asked before the repeat, which is how a looping clip gives way at the end of a
  // round.
  if (!state.queue.empty()) {
    state.StartQueued();
  } else if (playing.repeat == Repeat::Loop) {
    // Goes round without Start, so there is no blend and the count of starts stays the same.
    playing = {&clip, Repeat::Loop};
  } else {
    playing.finished = true;
  }
  // A clip without a length takes the frame, or looping it would never end.
  return clip.length > 0 ? leftOver : 0;
}

void Rig::Draw(DrawList& list, const Rect& rect) {
  _state->PlaceIn(rect);
  // Goes by the order of the parts in the rig file, not by parentsFirst, so that order decides the
  // stacking.
  for (size_t part = 0; part < _state->placed.size(); ++part) {
    const Sprite& sprite = _state->SpriteOf(part);
    const Placed& placed = _state->placed[part];
    if (!sprite || placed.alpha <= 0) continue;
    // The pivot is a share of the sprite's size: for 100 by 50 and a pivot of a half the corner is
    // at -50, -25, which puts the pivot on the part's origin.
    const Vec2 corner = -sprite.Size() * _state->skeleton->parts[part].pivot;
    list.AddSprite(sprite, {corner, corner + sprite.Size()}, kWhite.WithAlpha(placed.alpha), placed.transform);
  }
}

}  // namespace morvane
