#pragma once

#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "frame/screens/screen_view.h"
#include "meta/map/mark_grid.h"

namespace morvane {
class Image;
class Label;
class Node;
}  // namespace morvane

namespace morvane::ui {
class Button;
}

namespace morvane::meta {

class TransportsView;
class ZoomView;

// Zoomed out past this, the map leaves out its finest dress, the grain of the grass among it, which would only be
// noise there.
inline constexpr float kFarScale = 0.7f;

// A town's point on the map: full and named when the map is zoomed in, a small dot when it is zoomed out. Its node
// stands at the town's place and keeps the same size on the screen at any zoom.
struct TownViewMap {
  std::string key;
  int countryId = 0;
  int townId = 0;
  Ref<Node> node;
  Ref<Node> full;
  Ref<Node> empty;
  Ref<Image> pin;
  Ref<Image> dot;
  Ref<Label> name;
  // How wide the name is drawn, which may be less than its label.
  float nameWidth = 0;

  Vec2 Position() const;
  // Puts the flag onto this point, standing or not yet risen.
  void SetFlag(Node& flag, bool isActivity) const;
};

// The world map. In flight mode it shows the vehicle that travels from a finished town to the next, and the player can
// do nothing but skip; in player mode the map can be moved and zoomed, and leads back to the level or on to the
// travel plan.
class MapController : public Component, public frame::IScreen {
 public:
  void ShowActive(int currentCountryId, int currentTownId, bool isActivityBack);
  // `finish` comes once the vehicle has landed and the flag stands on the new town.
  void ShowMap(int idCountryStart, int idTownStart, int idCountryFinish, int idTownFinish, Action finish);
  void ShowMapUser(int currentCountryId, int idTown);

  TownViewMap* FindTown(int countryId, int townId);
  const std::vector<TownViewMap>& AllTowns() const { return _towns; }

  bool LetHide() override { return _isActivityBack; }
  void HideStartScreen() override;

  // What the layout makes.
  Ref<Node> zoom;
  Ref<Node> content;
  Ref<Node> flag;
  Ref<Node> marker;
  Ref<ZoomView> zoomView;
  Ref<TransportsView> transportsView;
  Ref<ui::Button> backButton;
  Ref<ui::Button> travelPlanButton;
  Ref<ui::Button> currentPointButton;
  std::vector<Ref<Node>> stamps;
  std::vector<Ref<Node>> clouds;
  std::vector<Ref<Node>> counterScaled;
  // A forest, hill, range or wave, drawn only while it is on screen: the map holds thousands of them.
  struct SceneryNode {
    Ref<Node> node;
    // Only a map zoomed in shows most of the forests and hills.
    bool closeOnly = false;
    // Its place in the layers that it shares with the land, found once the map is laid out.
    std::optional<Vec2> at;
    bool isShown = false;
  };
  std::vector<SceneryNode> scenery;
  // What only a map zoomed in shows: the sandy rim.
  std::vector<Ref<Node>> closeOnly;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void LateUpdate() override;
  void Layout();
  void LayOutTowns(Node& parent);
  void LayOutStamps(Node& parent);
  void LayOutScenery(Node& sea, Node& land);
  void ShowSceneryInView(float scale, bool isFar);
  void GatherScenery();
  void LayOutClouds(Node& parent);
  void LayOutButtons(Node& screen);

  void ReInitStamps();
  void DriftClouds();
  void RenderPoints(bool isEmpty);
  // Reached, current and still ahead, each town's pin and dot by where the journey stands.
  void RenderProgress();
  // Keeps every shown town's name on the screen.
  void PlaceNames();
  // Where the map opens on the town at the largest zoom: on it, or beside it where that shows more land.
  Vec2 FirstView(const TownViewMap& town) const;
  // Opens the map there.
  void CenterOn(const TownViewMap& town);
  void OnClickBack();
  void OnClickTravelPlan();
  void OnClickCurrentPoint();

  std::vector<TownViewMap> _towns;
  const TownViewMap* _currentTown = nullptr;
  // The middle of the first view, to which the marker flies back.
  Vec2 _firstView{};
  bool _isActivityBack = false;
  int _isEmptyLastState = -1;
  int _isFarLastState = -1;
  // The scenery by where it lies, and what of it is shown, so that a frame looks only at the marks near the screen
  // and at those that it hides.
  MarkGrid _sceneryGrid;
  std::vector<uint32_t> _sceneryShown;
  std::vector<uint32_t> _sceneryWasShown;
  Tween _clouds;
  Tween _flyBack;
};

}  // namespace morvane::meta
