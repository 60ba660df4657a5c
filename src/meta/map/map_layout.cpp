#include "engine/core/log.h"
#include "engine/gfx/image.h"
#include "engine/gfx/texture.h"
#include "engine/input/touchable.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/util/random.h"
#include "frame/startup/application_controller.h"
#include "frame/world/countries.h"
#include "meta/map/land_view.h"
#include "meta/map/map_controller.h"
#include "meta/map/map_data.h"
#include "meta/map/map_places.h"
#include "meta/map/map_scenery.h"
#include "meta/map/zoom_view.h"
#include "meta/travel/transports_view.h"
#include "puzzle/controls/flag_view.h"
#include "ui/box.h"

namespace morvane::meta {
namespace {

constexpr Color kLand = Color::Hex(0xB5DB85);
constexpr Color kSand = Color::Hex(0xEBD49A);
// The land's lip, which shows below it by this much of the screen: its shores swept down, under the land.
constexpr CoastView::Band kShore{.from = 0,
                                 .to = 4,
                                 .fromColor = Color::Hex(0x6FA54C),
                                 .toColor = Color::Hex(0x6FA54C),
                                 .withLakes = false,
                                 .way = {0, -1}};
constexpr Color kLake = Color::Hex(0x4BAEE6);
// Shallow water that lightens towards the coast, a sandy rim inside it, and a dark line between the two.
constexpr CoastView::Band kShallows{.from = 0,
                                    .to = 24,
                                    .fromColor = Color::Hex(0xC4F1FF, 0.7f),
                                    .toColor = Color::Hex(0xC4F1FF, 0),
                                    .withLakes = false};
constexpr CoastView::Band kBeach{
    .from = -8, .to = 0, .fromColor = Color::Hex(0xF7EDBE, 0), .toColor = Color::Hex(0xF7EDBE, 0.95f)};
constexpr CoastView::Band kCoastline{
    .from = -0.6f, .to = 1.8f, .fromColor = Color::Hex(0x4E8A3A), .toColor = Color::Hex(0x4E8A3A)};
constexpr const char* kGrain = "map/grain";
constexpr Vec2 kPinSize{34, 45};
constexpr float kDotSize = 16;
constexpr float kStampSize = 84;
constexpr float kMarkerSize = 96;
constexpr Vec2 kLabelSize{190, 30};
constexpr Vec2 kScenerySize{46, 0};
constexpr int kFarGrowthShare = 3;
constexpr TextStyle kTownName = ui::Outlined(ui::Ink, 21);
// In map units, so that they cover a sea or a continent.
constexpr Vec2 kCloudSizes{420, 760};
constexpr int kCloudCount = 14;
// The drawn logo lies in the South Pacific.
constexpr Vec2 kLogoAt{-2500, -700};
constexpr Vec2 kLogoSize{620, 0};

// The grain of the land laid over white, as one picture that the land tints with its own colour, green or sand: the
// land draws it in the same pass as itself, which costs a software renderer far less than a grain of its own over the
// whole screen through a mask of the land. Made once, since it reads the grain from its page.
std::shared_ptr<const Texture> MakeGrass() {
  const Sprite grain(kGrain);
  Picture grass = grain.ReadPixels();
  if (grass.pixels.empty()) {
    log::Error("The grain of the map's grass cannot be read.");
    return nullptr;
  }
  const std::array<float, 3> land{1, 1, 1};
  for (size_t at = 0; at < grass.pixels.size(); at += 4) {
    // Premultiplied grain over the opaque land.
    const float uncovered = 1 - grass.pixels[at + 3] / 255.f;
    for (size_t channel = 0; channel < land.size(); ++channel) {
      grass.pixels[at + channel] =
          static_cast<std::uint8_t>(std::lround(grass.pixels[at + channel] + 255 * land[channel] * uncovered));
    }
    grass.pixels[at + 3] = 255;
  }
  auto texture = std::make_shared<Texture>(std::move(grass));
  texture->SetRepeating();
  return texture;
}

LandPattern Grass() {
  // Never destroyed, so that the texture is not let go of after the renderer is gone.
  static const auto& grass = *new std::shared_ptr<const Texture>(MakeGrass());
  return {.texture = grass, .size = Sprite(kGrain).Size().x, .fromScale = kFarScale};
}

ZoomView::Settings Zooming(const MapData& data) {
  return {.maxScale = 3, .minScale = world::CanvasSize().y / data.bounds.Height()};
}

}  // namespace

void MapController::Layout() {
  const MapData& data = MapData::Get();
  ui::Box screen(this);
  screen.Image({.name = "Sea", .sprite = "map/sea", .at = ui::Fill(), .mode = Image::Mode::Cover});
  Node& surface = screen.Group({.name = "Surface", .at = ui::Fill()}).GetNode();
  zoom = ui::Box(surface).Group({.name = "Zoom", .at = ui::Fill()});
  content = ui::Box(zoom).Group({.name = "Content", .at = MapContent(data)});
  zoomView = &surface.Add<ZoomView>(*zoom, *content, surface, data.bounds.Size(), Zooming(data));

  ui::Box map(content);
  // Waves lie on the map, so that they travel with it, and under the shallows' light.
  Node& waves = map.Group({.name = "Waves", .at = MapLayer(data)}).GetNode();
  map.Group({.name = "Shallows", .at = MapLayer(data)}).GetNode().Add<CoastView>(kShallows);
  map.Group({.name = "Shore", .at = MapLayer(data)}).GetNode().Add<CoastView>(kShore);
  map.Group({.name = "Land", .at = MapLayer(data)}).GetNode().Add<LandView>(kLand, kSand, kLake, Grass());
  // Far out the sandy rim would be a hair's breadth, and it is left out.
  Node& beach = map.Group({.name = "Beach", .at = MapLayer(data)}).GetNode();
  beach.Add<CoastView>(kBeach);
  closeOnly.push_back(beach);
  map.Group({.name = "Coastline", .at = MapLayer(data)}).GetNode().Add<CoastView>(kCoastline);
  LayOutScenery(waves, map.Group({.name = "Scenery", .at = MapLayer(data)}).GetNode());
  auto& logo = map.Image({.name = "Logo", .sprite = "loading/logo", .at = AtMap(data, kLogoAt), .size = kLogoSize});
  // A tap on the logo tells who made the game; a press that turns into a pan goes on to the zoom view instead, since
  // the logo takes no drag. The map holds still while the window is open.
  logo.GetNode().Add<Touchable>().Click.Subscribe(this, [this] {
    if (!zoomView->IsEnabled()) return;
    zoomView->SetEnabled(false);
    frame::ApplicationController::AboutAuthorsDialogShow(WhileAlive(this, [this] { zoomView->SetEnabled(true); }));
  });
  LayOutStamps(map.Group({.name = "Stamps", .at = MapLayer(data)}).GetNode());
  Node& towns = map.Group({.name = "Towns", .at = MapLayer(data)}).GetNode();
  LayOutTowns(towns);
  // The vehicle flies above the clouds, so that it is never lost from sight.
  LayOutClouds(map.Group({.name = "Clouds", .at = MapLayer(data)}).GetNode());
  transportsView = &map.Group({.name = "Transports", .at = MapLayer(data)}).GetNode().Add<TransportsView>(*this);
  LayOutButtons(GetNode());
}

void MapController::LayOutTowns(Node& parent) {
  const MapData& data = MapData::Get();
  ui::Box layer(parent);
  for (const frame::Country* country : frame::Countries::Instance().CountriesGame()) {
    for (const frame::Town* town : country->Towns()) {
      TownViewMap& view = _towns.emplace_back();
      view.key = town->Key();
      view.countryId = country->Id();
      view.townId = town->Id();
      ui::Box point = layer.Group({.name = town->Key(), .at = AtMap(data, data.TownPosition(town->Key()))});
      view.node = point;
      counterScaled.push_back(view.node);
      ui::Box full = point.Group({.name = "Full", .at = ui::Center()});
      // The pin's tip stands on the town.
      view.pin = &full.Image(
          {.name = "Point", .sprite = "map/pin_next", .at = ui::Center().Pivoted(0.5f, 0.04f), .size = kPinSize});
      view.name = &full.Label({.name = "Name", .text = town->Key(), .style = kTownName, .size = kLabelSize});
      view.nameWidth = std::min(view.name->PreferredWidth(), kLabelSize.x);
      view.full = full;
      view.dot = &point.Image({.name = "Dot", .sprite = "map/dot_next", .size = Vec2(kDotSize)});
      view.empty = view.dot->GetNode();
    }
  }
  flag = layer.Group({.name = "Flag", .at = ui::Center()});
  flag->SetPivot({0.15f, 0});
  ui::Box(flag).Image({.name = "Pole", .sprite = "flags/pole", .at = ui::Center(-18, 36), .size = {10, 78}});
  ui::Box(flag).Add<puzzle::FlagView>({.name = "Cloth", .at = ui::Center(10, 56), .size = {52, 50}});
  marker = layer.Group({.name = "Marker", .at = ui::Center()});
  currentPointButton = &ui::Box(marker).BareButton(
      {.name = "CurrentTown", .size = Vec2(kMarkerSize), .onClick = [this] { OnClickCurrentPoint(); }});
  ui::Box(currentPointButton->Face()).Image({.name = "Ring", .sprite = "map/marker_ring", .at = ui::Fill()});
}

void MapController::LayOutScenery(Node& sea, Node& land) {
  const MapData& data = MapData::Get();
  int growth = 0;
  for (const SceneryMark& mark : MapScenery(data)) {
    const Vec2 size = kScenerySize * mark.size;
    ui::Box layer(mark.sprite == "map/wave" ? sea : land);
    Node& node =
        layer.Image({.name = "Mark", .sprite = mark.sprite, .at = AtMap(data, mark.position), .size = {size.x, 0}})
            .GetNode();
    // Hidden until the map finds it in view. A mark that the map hid only once it had started would stay on the
    // frame's list of late updates, to be looked at in every frame, for as long as the map lives.
    node.SetActive(false);
    // Zoomed far out, one forest, hill or wave in a few is enough; the ranges stay whole.
    scenery.push_back({.node = node, .closeOnly = mark.sprite != "map/mountain" && growth++ % kFarGrowthShare != 0});
  }
}

void MapController::LayOutStamps(Node& parent) {
  const MapData& data = MapData::Get();
  ui::Box layer(parent);
  for (const frame::Country* country : frame::Countries::Instance().CountriesGame()) {
    ui::Box stamp = layer.Group(
        {.name = "Stamp_" + country->Code(), .at = AtMap(data, StampPlace(data, *country)), .size = Vec2(kStampSize)});
    stamp.Image({.name = "Paper", .sprite = "map/stamp", .at = ui::Fill()});
    stamp.Image({.name = "Flag",
                 .sprite = puzzle::FlagView::CountrySprite(country->Id()),
                 .at = ui::Center(0, 4),
                 .size = {48, 36}});
    stamp.Image({.name = "Ink", .sprite = "map/stamp_ink", .at = ui::Fill()});
    stamps.push_back(stamp);
  }
}

void MapController::LayOutClouds(Node& parent) {
  const MapData& data = MapData::Get();
  ui::Box layer(parent);
  Random& random = Random::Shared();
  for (int i = 0; i < kCloudCount; ++i) {
    const Vec2 at{random.Range(data.bounds.min.x, data.bounds.max.x),
                  random.Range(data.bounds.min.y, data.bounds.max.y)};
    Node& cloud = layer
                      .Image({.name = "Cloud",
                              .sprite = "map/cloud",
                              .at = AtMap(data, at),
                              .size = {random.Range(kCloudSizes.x, kCloudSizes.y), 0}})
                      .GetNode();
    // Half of them face the other way, so that no two look alike.
    if (i % 2) cloud.SetScale({-1, 1});
    clouds.push_back(cloud);
  }
}

void MapController::LayOutButtons(Node& parent) {
  ui::Box screen(parent);
  ui::Box bar = screen.Group({.name = "Bar", .at = ui::TopBand(ui::kRoundButtonSize, ui::kMargin, ui::kMargin)});
  backButton = &bar.RoundButton(
      {.name = "Close", .icon = "ui/icon_back", .at = ui::Left(ui::kRoundButtonSize / 2), .onClick = [this] {
         OnClickBack();
       }});
  travelPlanButton = &bar.RoundButton(
      {.name = "TravelPlan", .icon = "map/icon_plan", .at = ui::Right(ui::kRoundButtonSize / 2), .onClick = [this] {
         OnClickTravelPlan();
       }});
  transportsView->skipButton = &screen.Button(
      {.name = "Skip", .text = "map_skip", .icon = "ui/icon_next", .at = ui::Bottom(120), .onClick = [this] {
         transportsView->OnClickSkipAnimation();
       }});
  transportsView->skipButton->GetNode().SetActive(false);
}

}  // namespace morvane::meta
