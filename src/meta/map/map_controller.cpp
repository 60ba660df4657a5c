#include "meta/map/map_controller.h"

#include "analytics/reports/map_reports.h"
#include "engine/gfx/image.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/util/random.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/scene_controller.h"
#include "frame/screens/screens_controller.h"
#include "frame/storage/prefs.h"
#include "frame/world/countries.h"
#include "frame/world/town.h"
#include "meta/map/first_view.h"
#include "meta/map/label_place.h"
#include "meta/map/map_data.h"
#include "meta/map/zoom_view.h"
#include "meta/travel/transports_view.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/controls/flag_view.h"
#include "ui/button.h"

namespace morvane::meta {
namespace {

using frame::Countries;
using frame::Services;
using presentation::AudioManager;

// Zoomed out this far, the towns are dots without names.
constexpr float kMinScaleForPointEmpty = 1.1f;
// Stamps lie at a slant, each at its own.
constexpr Vec2 kStampAngles{-18, 18};
// From this zoom in, a stamp has its full size; zoomed far out, it has this share of it.
constexpr float kStampFullFromScale = 1.2f;
constexpr float kStampSmallest = 0.5f;
// The map's scenery likewise, down to a smaller share, so that the ranges still read as ranges far out.
constexpr float kSceneryFullFromScale = 1.6f;
constexpr float kScenerySmallest = 0.4f;
// Screen units from a mark's middle to its farthest edge, the largest range's included.
constexpr float kSceneryReach = 160;
// The side of a square of the map by which the scenery is gathered, in map units: half the screen zoomed fully in.
constexpr float kSceneryCell = 120;
// A town's name below the pin's tip, or above its head or beside it, clear of the screen's edges.
constexpr LabelSpacing kNameSpacing{.below = 4, .above = 50, .margin = 6, .beside = 4, .pin = {30, 44}};
// Clouds show over a map that is zoomed out, and clear away as it zooms in.
constexpr Vec2 kCloudScales{0.35f, 1.3f};
constexpr float kCloudAlpha = 0.85f;
constexpr Vec2 kCloudDriftX{-160, 160};
constexpr Vec2 kCloudDriftY{-40, 40};
constexpr float kCloudSeconds = 24;
// Flying back to the town in play: seconds for each unit of the way and of the zoom, and at most.
constexpr Vec2 kFlyBackMove{0.0004f, 0.8f};
constexpr Vec2 kFlyBackScale{0.25f, 0.6f};

float Limited(Vec2 setting, float value) { return std::min(setting.x * value, setting.y); }

}  // namespace

Vec2 TownViewMap::Position() const { return node->Position(); }

void TownViewMap::SetFlag(Node& flag, bool isActivity) const {
  flag.SetParent(*node, Keep::LocalPlace);
  flag.SetPosition({});
  flag.SetScale(isActivity ? 1.f : 0.f);
  if (auto* cloth = flag.GetInChildren<puzzle::FlagView>()) cloth->ShowAndPlayIdle(countryId);
}

void MapController::OnCreate() {
  Layout();
  auto& view = GetNode().Add<frame::ScreenView>();
  view.SetInterface(this);
  Services().ScreensController().SetScreenView(frame::ScreensState::Map, view);
  Services().SceneController().SetControllerScene(*this);
  ReInitStamps();
  RenderProgress();
  DriftClouds();
}

void MapController::OnDestroy() { input::SetMultiTouch(false); }

void MapController::HideStartScreen() { input::SetMultiTouch(false); }

TownViewMap* MapController::FindTown(int countryId, int townId) {
  for (TownViewMap& town : _towns) {
    if (town.countryId == countryId && town.townId == townId) return &town;
  }
  return nullptr;
}

void MapController::ShowActive(int currentCountryId, int currentTownId, bool isActivityBack) {
  _isActivityBack = isActivityBack;
  input::SetMultiTouch(isActivityBack);
  backButton->GetNode().SetActive(isActivityBack);
  travelPlanButton->GetNode().SetActive(isActivityBack);
  _currentTown = FindTown(currentCountryId, currentTownId);
  RenderProgress();
  marker->SetActive(isActivityBack && _currentTown);
  if (_currentTown) {
    _currentTown->SetFlag(*flag, isActivityBack);
    marker->SetParent(*_currentTown->node, Keep::LocalPlace);
    // Under the point and its name, which stay readable inside the ring.
    marker->SetSiblingIndex(0);
    marker->SetPosition({});
    CenterOn(*_currentTown);
  }
  zoomView->SetEnabled(isActivityBack);
  zoomView->SetButtons({currentPointButton.Get()});
}

void MapController::ShowMap(int idCountryStart, int idTownStart, int idCountryFinish, int idTownFinish, Action finish) {
  TownViewMap* start = FindTown(idCountryStart, idTownStart);
  TownViewMap* end = FindTown(idCountryFinish, idTownFinish);
  if (!start || !end) return Call(finish);
  transportsView->MoveTransport(*start, *end, std::move(finish));
}

void MapController::ShowMapUser(int currentCountryId, int idTown) {
  const frame::Country& country = *Countries::Instance().CountriesGame().at(currentCountryId);
  analytics::MapScreenUserReportEvent::Send(country.Code(), country.Towns().at(idTown)->Key());
}

Vec2 MapController::FirstView(const TownViewMap& town) const {
  const MapData& data = MapData::Get();
  const Vec2 view = world::CanvasSize() / zoomView->MaxScale();
  const Rect limits{data.bounds.min + view / 2.f, data.bounds.max - view / 2.f};
  return FirstViewCentre(data.land[1], town.Position(), view, limits);
}

void MapController::CenterOn(const TownViewMap& town) {
  // A trip holds the view on its vehicle from the start, so it opens on the town itself.
  _firstView = _isActivityBack ? FirstView(town) : town.Position();
  content->SetPosition(-_firstView);
  zoom->SetScale(zoomView->MaxScale());
}

void MapController::ReInitStamps() {
  const int level = frame::Prefs::Instance().CurrentLevel();
  const auto& countries = Countries::Instance().CountriesGame();
  for (size_t i = 0; i < countries.size() && i < stamps.size(); ++i) {
    const bool finished = countries[i]->MaxGlobalLevel() < level;
    stamps[i]->SetActive(finished);
    if (finished) stamps[i]->SetRotation(Random::Shared().Range(kStampAngles.x, kStampAngles.y));
  }
}

void MapController::DriftClouds() {
  Timeline round(this);
  for (const Ref<Node>& cloud : clouds) {
    const Vec2 at = cloud->Position();
    const Vec2 by{Random::Shared().Range(kCloudDriftX.x, kCloudDriftX.y),
                  Random::Shared().Range(kCloudDriftY.x, kCloudDriftY.y)};
    round.Insert(0, tween::Move(cloud, at + by, kCloudSeconds).SetEase(Ease::Linear));
    round.Insert(kCloudSeconds, tween::Move(cloud, at, kCloudSeconds).SetEase(Ease::Linear));
  }
  round.AppendCallback([this] { DriftClouds(); });
  _clouds = round;
}

void MapController::RenderPoints(bool isEmpty) {
  for (const TownViewMap& town : _towns) {
    town.full->SetActive(!isEmpty);
    town.empty->SetActive(isEmpty);
  }
}

void MapController::RenderProgress() {
  const int level = frame::Prefs::Instance().CurrentLevel();
  const auto townOf = [](const TownViewMap& view) {
    return Countries::Instance().CountriesGame().at(view.countryId)->Towns().at(view.townId);
  };
  const auto holdsLevel = [&](const TownViewMap& view) {
    return townOf(view)->MinGlobalLevel() <= level && level <= townOf(view)->MaxGlobalLevel();
  };
  // The town whose levels are in play; past the journey's end, the one that the map shows the player in.
  const bool isOnJourney = std::ranges::any_of(_towns, holdsLevel);
  for (TownViewMap& view : _towns) {
    const bool isCurrent = isOnJourney ? holdsLevel(view) : &view == _currentTown;
    const char* state = isCurrent ? "current" : townOf(view)->MaxGlobalLevel() < level ? "done" : "next";
    view.pin->SetSprite(fmt::format("map/pin_{}", state));
    view.dot->SetSprite(fmt::format("map/dot_{}", state));
  }
}

void MapController::PlaceNames() {
  const Vec2 half = world::CanvasSize() / 2.f;
  // The town in play names itself first; the others make room for it.
  std::vector<const TownViewMap*> shown;
  if (_currentTown && _currentTown->full->IsActive()) shown.push_back(_currentTown);
  for (const TownViewMap& town : _towns) {
    if (&town != _currentTown && town.full->IsActive()) shown.push_back(&town);
  }
  std::vector<Vec2> pins;
  std::vector<Vec2> names;
  // The towns share one layer, which is placed on the screen once rather than again for each of them.
  const Transform layer = shown.empty() ? Transform{} : shown.front()->node->Parent()->WorldTransform();
  for (const TownViewMap* town : shown) {
    pins.push_back(layer.Apply(town->node->LocalPosition()));
    names.push_back({town->nameWidth, town->name->GetNode().Height()});
  }
  // No name goes under the buttons over the map, the vehicle on its way or the flag.
  std::vector<Rect> blocked;
  for (const ui::Button* button : {backButton.Get(), travelPlanButton.Get(), transportsView->skipButton.Get()}) {
    if (button && button->GetNode().IsActiveInTree()) blocked.push_back(button->GetNode().WorldRect());
  }
  if (const std::optional<Rect> vehicle = transportsView->VehicleRect()) blocked.push_back(*vehicle);
  if (flag->IsActiveInTree() && flag->Scale().x > 0) {
    for (int part = 0; part < flag->ChildCount(); ++part) blocked.push_back(flag->Child(part).WorldRect());
  }
  const std::vector<std::optional<Vec2>> places = PlaceLabels(pins, names, {-half, half}, kNameSpacing, blocked);
  // A name that makes way for the vehicle goes at once: gliding, it would lie under it for a moment.
  for (size_t i = 0; i < shown.size(); ++i) {
    Node& name = shown[i]->name->GetNode();
    name.SetActive(places[i].has_value());
    if (places[i]) name.SetPosition(*places[i]);
  }
}

void MapController::LateUpdate() {
  const float scale = zoom->Scale().x;
  if (scale <= 0) return;
  for (const Ref<Node>& node : counterScaled) node->SetScale(1 / scale);
  // Stamps keep their size on the screen too, but shrink as the map pulls far back, where countries crowd together.
  const float stampShare = std::clamp(scale / kStampFullFromScale, kStampSmallest, 1.f);
  for (const Ref<Node>& stamp : stamps) stamp->SetScale(stampShare / scale);
  if (const bool isEmpty = scale <= kMinScaleForPointEmpty; static_cast<int>(isEmpty) != _isEmptyLastState) {
    _isEmptyLastState = isEmpty;
    RenderPoints(isEmpty);
  }
  const bool isFar = scale < kFarScale;
  if (static_cast<int>(isFar) != _isFarLastState) {
    _isFarLastState = isFar;
    for (const Ref<Node>& node : closeOnly) node->SetActive(!isFar);
  }
  ShowSceneryInView(scale, isFar);
  // The names make way for the vehicle where it is drawn in this frame.
  transportsView->KeepSize();
  const float cloudShare = std::clamp((kCloudScales.y - scale) / (kCloudScales.y - kCloudScales.x), 0.f, 1.f);
  for (const Ref<Node>& cloud : clouds) cloud->SetAlpha(kCloudAlpha * cloudShare);
  PlaceNames();
}

void MapController::ShowSceneryInView(float scale, bool isFar) {
  if (scenery.empty()) return;
  // Every mark shares the land's layer, whose rectangle on screen is found from its corners.
  const Node& layer = *scenery.front().node->Parent();
  const Vec2 half = world::CanvasSize() / 2.f;
  Rect visible{Vec2(1e9f), Vec2(-1e9f)};
  for (const Vec2 corner : {Vec2(-half.x, -half.y), Vec2(half.x, -half.y), Vec2(-half.x, half.y), half}) {
    const Vec2 local = layer.ToLocal(corner);
    visible.min = glm::min(visible.min, local);
    visible.max = glm::max(visible.max, local);
  }
  // Room for the largest mark, so that none pops in at the screen's edge.
  const float onScreen = layer.WorldTransform().ApplyToVector({1, 0}).x;
  if (onScreen <= 0) return;
  visible = visible.Grown(Vec2(kSceneryReach / onScreen));
  const float sceneryShare = std::clamp(scale / kSceneryFullFromScale, kScenerySmallest, 1.f);
  if (_sceneryGrid.IsEmpty()) GatherScenery();
  // What was shown goes, unless it is shown again.
  for (const uint32_t i : _sceneryShown) scenery[i].isShown = false;
  std::swap(_sceneryShown, _sceneryWasShown);
  _sceneryShown.clear();
  _sceneryGrid.ForEachNear(visible, [&](uint32_t i) {
    SceneryNode& mark = scenery[i];
    if ((isFar && mark.closeOnly) || !visible.Contains(*mark.at)) return;
    mark.isShown = true;
    _sceneryShown.push_back(i);
    mark.node->SetActive(true);
    mark.node->SetScale(sceneryShare / scale);
  });
  for (const uint32_t i : _sceneryWasShown) {
    if (!scenery[i].isShown) scenery[i].node->SetActive(false);
  }
}

void MapController::GatherScenery() {
  std::vector<Vec2> places;
  places.reserve(scenery.size());
  for (SceneryNode& mark : scenery) {
    const Node& node = *mark.node;
    places.push_back(*(mark.at = node.Parent()->ToLocal(node.WorldPosition())));
  }
  _sceneryGrid = MarkGrid(places, kSceneryCell);
}

void MapController::OnClickBack() { Services().ScreensController().Back(); }

void MapController::OnClickTravelPlan() {
  Services().ScreensController().SetState(frame::ScreensState::Progress);
  analytics::TravelPlanButtonClickReportEvent::Send();
}

void MapController::OnClickCurrentPoint() {
  if (!_currentTown) return;
  AudioManager::Play(presentation::SoundType::BSettingsOther, true);
  zoomView->SetEnabled(false);
  currentPointButton->SetInteractable(false);
  input::SetMultiTouch(false);
  const Vec2 target = -_firstView;
  const float moveSeconds = Limited(kFlyBackMove, glm::distance(target, content->Position()));
  const float scaleSeconds = Limited(kFlyBackScale, std::abs(zoomView->MaxScale() - zoom->Scale().x));
  _flyBack.Kill();
  _flyBack = Timeline(this)
                 .Append(tween::Move(content, target, moveSeconds).SetEase(Ease::InOutSine))
                 .Append(tween::Scale(zoom, zoomView->MaxScale(), scaleSeconds).SetEase(Ease::InOutSine))
                 .AppendCallback([this] {
                   zoomView->SetEnabled(true);
                   currentPointButton->SetInteractable(true);
                   input::SetMultiTouch(true);
                   zoomView->Centering();
                 });
}

}  // namespace morvane::meta
