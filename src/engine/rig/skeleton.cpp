/*
 * Loads skeletons from JSON and keeps each one for the rest of the run. Skeleton::Named creates an
 * entry at the first request and has a Reader fill it: parts come first, because parents, skins,
 * clips and the blink find them by name and store their indices. Mistakes in a file are logged and
 * reading goes on. What it guarantees to the player is that parents form no circle and that every
 * track has keys in order of time.
 */
#include "engine/rig/skeleton.h"

#include "engine/core/log.h"
#include "engine/io/resources.h"

namespace morvane {
namespace {

// In the order of Clip::Channel.
constexpr std::array<std::string_view, 8> kChannels{"x",      "y",      "rotation", "scale",
                                                    "scaleX", "scaleY", "alpha",    "sprite"};

Json ReadRigFile(std::string_view name) { return resources::ReadJson(fmt::format("rigs/{}.json", name)); }

// Two numbers, or one for both.
Vec2 ReadPair(const Json& json, float otherwise) {
  const std::vector<float> pair = json.Floats();
  // Anything but exactly two numbers is read as a single number for both, or as `otherwise`.
  return pair.size() == 2 ? Vec2(pair[0], pair[1]) : Vec2(json.Float(otherwise));
}

class Reader {
 public:
  explicit Reader(Skeleton& skeleton) : _skeleton(skeleton) {}

  void Read(const Json& file) {
    _skeleton.size = ReadPair(file["size"], 0);
    for (const Json& part : file["parts"]) ReadPart(part);
    LinkParents(file["parts"]);
    for (const auto& [name, skin] : file["skins"].Members()) _skeleton.skins[name] = ReadSkin(skin);
    ReadClips(file, Origin::Own);
    if (file.Has("blink")) ReadBlink(file["blink"]);
  }

 private:
  // A borrowed clip may move parts that this skeleton does without.
  enum class Origin { Own, Borrowed };

  void Complain(std::string_view problem, std::string_view subject) const {
    log::Error("Rig \"{}\": {} \"{}\".", _skeleton.name, problem, subject);
  }

  std::optional<size_t> RequirePart(std::string_view name) const {
    const std::optional<size_t> part = _skeleton.FindPart(name);
    if (!part) Complain("there is no part", name);
    return part;
  }

  void ReadPart(const Json& json) {
    const std::string name = json["name"].Text();
    // The second part is still added, because LinkParents matches parts to the file by index.
    // Lookups by name find the first.
    if (_skeleton.FindPart(name)) Complain("two parts are named", name);
    _skeleton.parts.push_back({
        .name = name,
        .sprite = json["sprite"].Text(),
        .pivot = ReadPair(json["pivot"], 0.5f),
        .rest = {ReadPair(json["at"], 0), json["rotation"].Float(), ReadPair(json["scale"], 1), json["alpha"].Float(1)},
    });
  }

  void LinkParents(const Json& json) {
    auto& parts = _skeleton.parts;
    for (size_t part = 0; part < parts.size(); ++part) {
      const std::string name = json[part]["parent"].Text();
      if (name.empty()) continue;
      const std::optional<size_t> parent = RequirePart(name);
      // Walks up from the wanted parent; meeting the part itself means that the link would close a
      // circle. If a names b and b names a, a gets its parent and b is left without one. The walk
      // ends because the links made so far hold no circle.
      std::optional<size_t> ancestor = parent;
      while (ancestor && ancestor != part) ancestor = parts[*ancestor].parent;
      if (ancestor) {
        Complain("the parents go in a circle at", name);
      } else {
        parts[part].parent = parent;
      }
    }
    ListDescendants({});
  }

  // Goes depth first from the parts without a parent. Each part has at most one parent and there
  // are no circles, so each is listed once, after its parent.
  void ListDescendants(std::optional<size_t> parent) {
    for (size_t part = 0; part < _skeleton.parts.size(); ++part) {
      if (_skeleton.parts[part].parent != parent) continue;
      _skeleton.parentsFirst.push_back(part);
      ListDescendants(part);
    }
  }

  Skeleton::Skin ReadSkin(const Json& json) const {
    Skeleton::Skin skin;
    for (const auto& [name, sprite] : json.Members()) {
      // Unknown parts are logged and left out of the skin.
      if (const auto part = RequirePart(name)) skin[*part] = sprite.Text();
    }
    return skin;
  }

  void ReadBlink(const Json& json) {
    if (const auto part = RequirePart(json["part"].Text())) _skeleton.blink = {*part, json["sprite"].Text()};
  }

  // The first clip of a name holds, so a rig's own come before those that it borrows.
  void ReadClips(const Json& file, Origin origin) {
    for (const auto& [name, clip] : file["clips"].Members()) {
      if (!_skeleton.clips.contains(name)) _skeleton.clips[name] = ReadClip(name, clip, origin);
    }
    for (const std::string& lender : file["clipsFrom"].Texts()) {
      // Each lender is read once, which also ends the recursion when two rigs borrow from each
      // other.
      if (_lenders.insert(lender).second) ReadClips(ReadRigFile(lender), Origin::Borrowed);
    }
  }

  Clip ReadClip(const std::string& name, const Json& json, Origin origin) const {
    Clip clip{.name = name, .length = std::max(json["length"].Float(), 0.f)};
    if (!json.Has("length")) Complain("there is no length for", name);
    for (const auto& [partName, channels] : json["tracks"].Members()) {
      const auto part = origin == Origin::Own ? RequirePart(partName) : _skeleton.FindPart(partName);
      if (!part) continue;
      for (const auto& [channel, keys] : channels.Members()) AddTrack(clip, *part, channel, keys);
    }
    for (const Json& event : json["events"]) {
      // Playback never passes the clip's length, so a later event would not be raised.
      clip.events.push_back({std::min(event[size_t{0}].Float(), clip.length), event[1].Text()});
    }
    // Stable, so events at the same time are raised in the order of the file.
    std::ranges::stable_sort(clip.events, {}, &Clip::Cue::time);
    return clip;
  }

  void AddTrack(Clip& clip, size_t part, std::string_view channel, const Json& keys) const {
    const auto known = std::ranges::find(kChannels, channel);
    if (known == kChannels.end()) return Complain("there is no channel", channel);
    Clip::Track track{part, static_cast<Clip::Channel>(known - kChannels.begin())};
    for (const Json& key : keys) {
      const std::string easeName = key[2].Text("InOutSine");
      const std::optional<Ease> ease = EaseByName(easeName);
      if (!ease) Complain("there is no ease", easeName);
      const Sprite sprite = track.channel == Clip::Channel::Sprite ? key[1].Text() : "";
      // A key without an ease gets InOutSine, while one with an unknown name is logged and becomes
      // Linear.
      track.keys.push_back({key[size_t{0}].Float(), key[1].Float(), sprite, ease.value_or(Ease::Linear)});
    }
    // Clip::Apply reads the first key without a check and searches by time, so a track that is
    // empty or out of order is dropped whole.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Clip::Key::time)) {
      return Complain("keys are missing or out of order in", clip.name);
    }
    clip.tracks.push_back(std::move(track));
  }

  Skeleton& _skeleton;
  std::set<std::string> _lenders;
};

}  // namespace

const Skeleton& Skeleton::Named(std::string_view name) {
  // A map keeps its entries in place as others are added, so rigs can hold pointers to skeletons
  // and their clips.
  static std::map<std::string, Skeleton, std::less<>> skeletons;
  if (const auto known = skeletons.find(name); known != skeletons.end()) return known->second;
  // The entry stays even if the file is missing, so later requests get the same empty skeleton
  // without reading again. An empty name gives one without parts and reads no file.
  Skeleton& skeleton = skeletons[std::string(name)];
  skeleton.name = name;
  if (!name.empty()) Reader(skeleton).Read(ReadRigFile(name));
  return skeleton;
}

std::optional<size_t> Skeleton::FindPart(std::string_view part) const {
  const auto found = std::ranges::find(parts, part, &Part::name);
  if (found == parts.end()) return {};
  return found - parts.begin();
}

}  // namespace morvane
