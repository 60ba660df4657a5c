#pragma once

#include <map>
#include <optional>

#include "engine/core/action.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "meta/travel/travel_path.h"

namespace morvane {
class Line;
class Node;
}  // namespace morvane

namespace morvane::ui {
class Button;
}

namespace morvane::meta {

class MapController;
struct TownViewMap;

// Flies, drives or sails a vehicle from one town of the map to another, with the map following it, zooming out and back
// in, the engine's sounds, the route drawn behind, and the flag hopping over. The player may speed the rest up.
class TransportsView : public Component {
 public:
  explicit TransportsView(MapController& map) : _map(map) {}

  // `finishCallback` comes once, at the end.
  void MoveTransport(const TownViewMap& start, const TownViewMap& finish, Action finishCallback);
  void OnClickSkipAnimation();

  PathSettingsMap& Paths() { return _paths; }
  // Where the vehicle covers the map now, in world space, with a little room round it; nothing while none is out.
  std::optional<Rect> VehicleRect() const;
  // Keeps the vehicle and the route the same size on the screen at the map's zoom of this frame.
  void KeepSize();

  // Seconds between the flag's landing and the finish callback, and from the start until the skip button shows.
  static constexpr float delayTimeFinishCallback = 0.4f;
  static constexpr float delayTimeShowSkip = 1.0f;

  Ref<ui::Button> skipButton;

 private:
  // One vehicle, made on first use and kept for the next trip of its kind.
  struct Vehicle {
    Ref<Node> node;
    // Keeps the model the same size on the screen whatever the zoom.
    Ref<Node> keep;
    Ref<Node> model;
    // Degrees that a plane leans into a turn.
    float roll = 0;
  };

  void OnCreate() override;
  void LateUpdate() override;

  Vehicle& Pop(TypeVehicle type);
  Tween Move(InfoPath& path, Vehicle& vehicle);
  void PlaySounds(Timeline& timeline, const InfoPath& path);
  void OnUpdate(InfoPath& path, Vehicle& vehicle, float share);
  void ShowSkip(bool show);

  MapController& _map;
  PathSettingsMap _paths;
  std::map<TypeVehicle, Vehicle> _vehicles;
  Ref<Node> _routeNode;
  Ref<Line> _route;
  Tween _sequence;
  Tween _skipPulse;
  bool _isFlying = false;
  bool _canSkip = false;
};

}  // namespace morvane::meta
