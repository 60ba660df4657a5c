/*
 * Plays a trip between two towns as one timeline. MoveTransport readies the path, the vehicle and
 * the route, then strings together the flag's shrinking, the flight built by Move, the flag's
 * return and the finish callback. During the flight OnUpdate places the vehicle and scrolls the
 * map against it, and LateUpdate then cancels the zoom for vehicle and route. The timeline's
 * callbacks hold references into _paths and _vehicles, so those entries must stay in place while a
 * trip runs.
 */
#include "meta/travel/transports_view.h"

#include "analytics/reports/map_reports.h"
#include "engine/gfx/image.h"
#include "engine/gfx/line.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/polyline.h"
#include "engine/tween/tweens.h"
#include "engine/util/enums.h"
#include "meta/map/map_controller.h"
#include "meta/map/map_data.h"
#include "meta/map/map_places.h"
#include "meta/travel/travel_settings.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/audio/sound_handle.h"
#include "presentation/audio/sounds_data.h"
#include "ui/button.h"
#include "ui/theme.h"

namespace morvane::meta {
namespace {

using presentation::AudioManager;
using presentation::SoundType;

constexpr float kFlagSeconds = 0.3f;
constexpr float kRouteFadeSeconds = 0.2f;
// Everything that moves in the flight starts this much after its sounds.
constexpr float kTakeOff = 0.1f;
// A share of the whole way, not a distance: the heading is taken from a point 3% further on.
constexpr float kLookAhead = 0.03f;
constexpr float kSkipSpeed = 10;
constexpr float kSoundFadeIn = 1;
// The finish sounds of the engines are about this long, when a clip cannot say.
constexpr float kFinishSoundSeconds = 1.2f;
// On the screen, whatever the zoom.
constexpr float kVehicleSize = 92;
constexpr float kRouteWidth = 7;
// What a town's name keeps clear of the vehicle's picture.
constexpr float kVehicleClearance = 4;
constexpr Color kRouteColor = Color::Hex(0xFFFDF5, 0.9f);

// `fade` is the part of the finish sound's length over which the loop dies away: 0.5 of a clip of
// 1.2 seconds gives 0.6 seconds.
struct Sounds {
  float fade;
  SoundType start;
  SoundType loop;
  SoundType finish;
};

Sounds SoundsFor(TypeVehicle type) {
  switch (type) {
    case TypeVehicle::Plane:
      return {0.5f, SoundType::SfxAirplaneStart, SoundType::SfxAirPlaneFly, SoundType::SfxAirPlaneFinish};
    case TypeVehicle::Ship: return {1, SoundType::SfxShipStart, SoundType::SfxShipLoop, SoundType::SfxShipFinish};
    case TypeVehicle::Locomotive:
    case TypeVehicle::Train: return {1, SoundType::SfxTrainStart, SoundType::SfxTrainLoop, SoundType::SfxTrainFinish};
    // Buses and cars of both kinds leave the switch and get the car sounds below it.
    case TypeVehicle::Bus:
    case TypeVehicle::Car:
    case TypeVehicle::CarRed: break;
  }
  return {1, SoundType::SfxCarStart, SoundType::SfxCarLoop, SoundType::SfxCarFinish};
}

// The picture's path comes from the enumerator's name in lower case, so "Plane" gives "map/plane".
// Renaming an enumerator means renaming its picture.
std::string SpriteOf(TypeVehicle type) {
  std::string name(EnumName(type));
  std::ranges::transform(name, name.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
  return "map/" + name;
}

// The drawings look left, apart from the plane, which heads up and to the right. Ground vehicles and ships are seen
// from the side, so they turn about only by facing the other way; the plane is seen from above and turns freely.
constexpr float kPlaneHeading = 45;

// How long the engine takes to fall quiet: the first clip of its finish sound.
float FinishSoundSeconds(SoundType finish) {
  presentation::SoundsGroup* group = presentation::SoundsData::Instance().GetSoundsGroup(finish);
  const presentation::SoundData clip = group ? group->GetSoundData(true) : nullptr;
  // A missing group, a missing clip and a clip of no length all fall back to the fixed length.
  return clip && clip->Length() > 0 ? clip->Length() : kFinishSoundSeconds;
}

float ZoomOf(const MapController& map) { return map.zoom->Scale().x; }

}  // namespace

void TransportsView::OnCreate() {
  _paths = MakePathSettingsMap(MapData::Get());
  // Like the towns, the route and the vehicles count from the map's origin.
  _routeNode = GetNode().AddChild("Route", AtMap(MapData::Get(), {}));
  _route = &_routeNode->Add<Line>(kRouteWidth);
  _route->SetColor(kRouteColor.WithAlpha(0));
}

// Three nested nodes split the work so that the scales don't overwrite each other: `node` has the
// place on the map and the growing and shrinking, `keep` cancels the zoom and narrows with the
// roll, and `model` turns, mirrors and rocks. The reference stays good when other kinds are added,
// as a std::map does not move its elements. The vehicle comes back hidden, and Move shows it at
// take-off.
TransportsView::Vehicle& TransportsView::Pop(TypeVehicle type) {
  auto [place, isNew] = _vehicles.try_emplace(type);
  Vehicle& vehicle = place->second;
  if (isNew) {
    vehicle.node = GetNode().AddChild(std::string(EnumName(type)), AtMap(MapData::Get(), {}));
    vehicle.keep = vehicle.node->AddChild("Keep");
    vehicle.model = vehicle.keep->AddChild("Model", Placement{}.Sized(kVehicleSize, kVehicleSize));
    vehicle.model->Add<Image>(SpriteOf(type), Image::Mode::Fit);
  }
  vehicle.node->SetActive(false);
  return vehicle;
}

void TransportsView::MoveTransport(const TownViewMap& start, const TownViewMap& finish, Action finishCallback) {
  // A new trip stops the one still running before its path and vehicle are set up afresh.
  _sequence.Kill();
  // This call also rebuilds the points and the durations, so it has to come before anything below
  // reads the path.
  InfoPath& path = _paths.GetPathSetting(start.key, start.Position(), finish.key, finish.Position());
  _map.zoom->SetScale(path.MapInfoElementSetting().defaultScale);
  Vehicle& vehicle = Pop(path.typeVehicle);
  // The vehicle may have flown before and still be mirrored, turned or leaning, so all of that is
  // reset. Its scale starts at 0 because Move grows it from there.
  vehicle.model->SetPosition({});
  vehicle.model->SetScale(1);
  vehicle.model->SetRotation(0);
  vehicle.roll = 0;
  vehicle.node->SetScale(0);
  vehicle.node->SetPosition(start.Position());
  _route->SetPoints(path.AllPath);
  _route->SetColor(kRouteColor.WithAlpha(0));
  _isFlying = true;

  Timeline sequence(this);
  float t = 0;
  Node& flag = *_map.flag;
  // A flag that is already gone saves the trip its 0.3 seconds of shrinking.
  if (flag.Scale().x > 0) {
    sequence.Insert(0, tween::Scale(flag, 0, kFlagSeconds).SetEase(Ease::InBack));
    t = kFlagSeconds;
  }
  sequence.Insert(t, Move(path, vehicle));
  sequence.Insert(t, tween::Value(this, 0, 1, kRouteFadeSeconds, [this](float alpha) {
                    _route->SetColor(kRouteColor.WithAlpha(kRouteColor.a * alpha));
                  }));
  // The flight starts kTakeOff late, so the flag begins to grow 0.1 seconds before the vehicle is
  // done. With the flag showing and a Duration of 3, landing is at 3.3, the flight ends at 3.4,
  // the flag is full at 3.6 and the finish callback comes at 4.0.
  const float landing = t + path.Duration;
  // The key is copied because `finish` may no longer exist when the callback runs; the town is
  // then found again by that key.
  const std::string finishKey = finish.key;
  sequence.InsertCallback(landing, [this, finishKey] {
    for (const TownViewMap& town : _map.AllTowns()) {
      if (town.key == finishKey) town.SetFlag(*_map.flag, false);
    }
  });
  sequence.Insert(landing, tween::Scale(flag, 1, kFlagSeconds).SetEase(Ease::OutBack));
  sequence.Insert(landing, tween::Value(this, 1, 0, kRouteFadeSeconds, [this](float alpha) {
                             _route->SetColor(kRouteColor.WithAlpha(kRouteColor.a * alpha));
                           }).SetEase(Ease::InQuad));
  sequence.InsertCallback(landing + kFlagSeconds, [this] { ShowSkip(false); });
  sequence.InsertCallback(landing + kFlagSeconds + delayTimeFinishCallback,
                          [this, finishCallback = std::move(finishCallback)] {
                            // The state is cleared before the callback is called, so that a new
                            // trip started from inside it is not wiped out afterwards.
                            _sequence = {};
                            _isFlying = false;
                            _canSkip = false;
                            Call(finishCallback);
                          });
  _canSkip = true;
  // _canSkip is read when the second is up, so the button stays away if the rest has already been
  // sped up.
  if (path.isShowSkip) sequence.InsertCallback(delayTimeShowSkip, [this] { ShowSkip(_canSkip); });
  _sequence = sequence;
}

Tween TransportsView::Move(InfoPath& path, Vehicle& vehicle) {
  InfoElementSetting& transport = path.TransportInfoElementSetting();
  InfoElementSetting& map = path.MapInfoElementSetting();
  const TypeVehicle type = path.typeVehicle;
  path.AtTimeMoving = 0;
  // Puts the vehicle at the start and centres the map on it before the first step of the tween.
  OnUpdate(path, vehicle, 0);

  Timeline timeline(this);
  PlaySounds(timeline, path);
  timeline.InsertCallback(kTakeOff, [&vehicle] { vehicle.node->SetActive(true); });
  // `share` is the part of the way covered, already bent by the moving curve, while AtTimeMoving
  // adds up plain frame time and drives the rocking.
  timeline.Insert(kTakeOff, tween::Value(this, 0, 1, path.Duration, [this, &path, &vehicle](float share) {
                              path.AtTimeMoving += world::DeltaTime();
                              OnUpdate(path, vehicle, share);
                            }).SetEase(path.MovingAnimationCurve));
  timeline.Insert(
      kTakeOff,
      tween::Scale(vehicle.node, transport.ToScale, transport.StartDuration).SetEase(_paths.startTransportScale[type]));
  timeline.Insert(kTakeOff, tween::Scale(_map.zoom, map.ToScale, map.StartDuration).SetEase(_paths.mapStartScale));
  if (path.IsActivityXRotate()) {
    // The plane leans into its turns; seen from above, it narrows.
    timeline.Insert(kTakeOff, tween::Value(this, 0, 1, path.Duration, [&vehicle](float degrees) {
                                vehicle.roll = degrees;
                              }).SetEase(path.ModelRotateXAnimationCurve));
  }
  // Starts early enough to end together with the flight: with a Duration of 3 and a finish of 0.5
  // it runs from 2.6 to 3.1. The map's zoom below does the same with its own finish time.
  timeline.Insert(path.Duration + kTakeOff - transport.FinishDuration,
                  tween::Scale(vehicle.node, transport.defaultScale, transport.FinishDuration)
                      .SetEase(_paths.finishTransportScale[type]));
  timeline.Insert(path.Duration + kTakeOff - map.FinishDuration,
                  tween::Scale(_map.zoom, map.defaultScale, map.FinishDuration).SetEase(_paths.mapFinishScale));
  // Sets the exact end state, whatever the last step of the tween was, and hides the vehicle.
  timeline.AppendCallback([this, &path, &vehicle] {
    path.AtTimeMoving = path.Duration;
    OnUpdate(path, vehicle, 1);
    vehicle.node->SetActive(false);
  });
  return timeline;
}

void TransportsView::PlaySounds(Timeline& timeline, const InfoPath& path) {
  const Sounds sounds = SoundsFor(path.typeVehicle);
  const float duration = path.Duration;
  float fadeIn = kSoundFadeIn;
  float fadeOut = sounds.fade * FinishSoundSeconds(sounds.finish);
  // A short trip shortens both fades alike.
  if (fadeOut + 1 > duration) {
    // The 1 stands for the full fade-in. With a trip of 1 second and a fade-out of 1.2, the share
    // is 1 / 2.2, and the fades become about 0.45 and 0.55, which together just fill the trip.
    const float share = duration / (fadeOut + 1);
    fadeIn *= share;
    fadeOut *= share;
  }
  // Both callbacks share one handle, because it is filled only when the first of them runs; a
  // plain copy taken now would stay empty.
  auto loop = std::make_shared<presentation::SoundHandle>();
  timeline.InsertCallback(0, [sounds, loop, fadeIn] {
    AudioManager::Play(sounds.start);
    *loop = AudioManager::PlaySound(sounds.loop, true);
    loop->SetVolume(0);
    loop->FadeTo(1, fadeIn);
  });
  timeline.InsertCallback(std::max(0.f, duration - fadeOut), [sounds, loop, fadeOut] {
    loop->Stop(fadeOut);
    AudioManager::Play(sounds.finish);
  });
}

void TransportsView::OnUpdate(InfoPath& path, Vehicle& vehicle, float share) {
  if (path.AllPath.empty()) return;
  const Polyline line(path.AllPath);
  const Vec2 here = line.At(share);
  const Vec2 ahead = line.At(std::min(share + kLookAhead, 1.f));
  const Vec2 behind = line.At(std::max(share - kLookAhead, 0.f));
  // At the very end there is nothing ahead, so the direction comes from the point 3% back.
  const Vec2 heading = ahead != here ? ahead - here : here - behind;
  vehicle.node->SetPosition(here);
  if (path.typeVehicle == TypeVehicle::Plane) {
    // The picture's own heading is taken off: flying straight right is 0 degrees, so the model
    // turns by -45. Without a heading it keeps its last angle.
    if (heading != Vec2{}) vehicle.model->SetRotation(AngleOf(heading) - kPlaneHeading);
  } else if (heading.x != 0) {
    // The picture looks left, so a way to the right mirrors it. A way straight up or down keeps
    // the side it faced before.
    vehicle.model->SetScale({heading.x > 0 ? -1.f : 1.f, vehicle.model->Scale().y});
  }
  if (path.IsSimulationMotionActivity()) {
    const float phase = TriangleWave(path.stepTimeSimulateMotion, path.AtTimeMoving);
    // The sign of the scale holds which way the vehicle faces, so it is read back before the
    // squash sets a new scale.
    const float facing = vehicle.model->Scale().x < 0 ? -1.f : 1.f;
    if (path.isYSimulateMotion) vehicle.model->SetScale({facing, 1 - path.stepYSimulateMotion * phase});
    // Depth becomes a little lift off the map.
    if (path.isZSimulateMotion) vehicle.model->SetPosition({0, path.stepZSimulateMotion * phase});
  }
  // The map scrolls so that the vehicle stays in the middle.
  _map.content->SetPosition(-here);
}

void TransportsView::LateUpdate() { KeepSize(); }

void TransportsView::KeepSize() {
  const float zoom = ZoomOf(_map);
  if (zoom <= 0) return;
  // At zoom 0.5 and a roll of 60 degrees the scale is (1, 0.5) / 0.5 = (2, 1): full width on the
  // screen and half the height. A zoom of 0 has returned above, before the division.
  for (auto& [type, vehicle] : _vehicles) vehicle.keep->SetScale(Vec2(1, std::cos(Radians(vehicle.roll))) / zoom);
  _route->SetWidth(kRouteWidth / zoom);
}

std::optional<Rect> TransportsView::VehicleRect() const {
  for (const auto& [type, vehicle] : _vehicles) {
    // An active vehicle that has not begun to grow covers nothing and is passed over.
    if (vehicle.node->IsActiveInTree() && vehicle.node->Scale().x > 0) {
      return vehicle.model->WorldRect().Grown(Vec2(kVehicleClearance));
    }
  }
  return std::nullopt;
}

void TransportsView::ShowSkip(bool show) {
  if (!skipButton) return;
  Node& button = skipButton->GetNode();
  // The pulse loops for ever, so it is stopped on every change, and the scale is set back to 1
  // below in case it stopped halfway.
  _skipPulse.Kill();
  button.SetActive(show);
  if (show) {
    button.SetScale(1);
    _skipPulse = tween::PunchScale(button, 0.08f, 1.2f, 2).SetLoops(kForever);
  }
}

void TransportsView::OnClickSkipAnimation() {
  if (!_canSkip || !_sequence.IsActive()) return;
  _canSkip = false;
  ShowSkip(false);
  // The timeline is sped up rather than cut short, so the landing, the flag and the finish
  // callback still come in order. Four seconds left pass in 0.4.
  _sequence.SetTimeScale(kSkipSpeed);
  analytics::SkipMapPlaneAnimationReportEvent::Send();
}

}  // namespace morvane::meta
