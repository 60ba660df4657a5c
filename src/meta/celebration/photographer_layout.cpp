/*
 * Builds the node tree of the photographer screen and fills the fields that the show later
 * animates. The stage goes in first, with its lights, chef and curtains, then the press, then the
 * souvenir panel and the congratulation card. Nothing moves here: several nodes are placed where
 * their entrance begins, and the show slides them on from there. The buttons and the souvenir are
 * wired to the view's own handlers, so a tap leads straight back into the flow of the show.
 */
#include "engine/input/touchable.h"
#include "engine/particles/particles.h"
#include "engine/scene/world.h"
#include "meta/celebration/photographer_view.h"
#include "presentation/animations/loop_animations.h"
#include "ui/box.h"
#include "ui/theme.h"

namespace morvane::meta {
namespace {

constexpr float kCurtainOverlap = 90;
constexpr float kValanceHeight = 150;
constexpr float kPressHeight = 300;
constexpr Vec2 kChefSize{330, 0};
constexpr Vec2 kSouvenirSize{290, 290};
constexpr Vec2 kBeamSize{260, 900};
constexpr Vec2 kLampSize{90, 90};
constexpr float kProjectorsX[] = {-230, 0, 230};
// Read with the same index as `kProjectorsX`, whose length drives the loop, so the two arrays must
// stay equally long.
constexpr float kProjectorAngles[] = {-28, 0, 28};
// Where the cameras of the press stand, from the middle of the group.
constexpr Vec2 kCameras[] = {{-235, 40}, {-118, 82}, {0, 30}, {118, 86}, {235, 44}};
constexpr Vec2 kCameraSize{92, 92};
constexpr Vec2 kFlashSize{210, 210};
// Flashes go off anywhere among the press, from the group's middle.
constexpr Rect kFlashArea{{-250, -30}, {250, 110}};
// The title hangs on the valance, over the stage.
constexpr float kTitleDrop = 74;
constexpr Vec2 kTitleSize{480, 96};

// Motes that drift up slowly through the beams and glint as they go.
ParticleSettings Dust() {
  // At 16 motes a second, each living at most 4.5 seconds, about 72 are afloat at once, which
  // stays under the limit of 90. Raising the rate or the life may need a higher limit.
  return {.sprite = "celebration/dust",
          .blend = Blend::Additive,
          .duration = 1,
          .loop = true,
          .rate = 16,
          .limit = 90,
          .box = {560, 640},
          .life = {2.5f, 4.5f},
          .direction = {60, 120},
          .speed = {6, 22},
          .size = {5, 13},
          .colors = {Color::Hex(0xFFFDF5, 0.8f), Color::Hex(0xFFE9A8, 0.7f)},
          .colorOverLife = Gradient::Fade(0.3f, 0.4f)};
}

}  // namespace

// The order matters: the flash light has to lie over the stage and the press, and the rewards with
// their shade over both.
void PhotographerView::Layout() {
  LayOutStage(GetNode());
  LayOutPress(GetNode());
  LayOutRewards(GetNode());
}

void PhotographerView::LayOutStage(Node& screen) {
  ui::Box stage(screen);
  const Vec2 canvas = world::CanvasSize();
  stage.Image({.name = "Wall", .sprite = "celebration/wall", .at = ui::Fill(), .mode = Image::Mode::Cover});
  layerFour =
      stage
          .Image({.name = "Backdrop", .sprite = "celebration/backdrop", .at = ui::Center(0, 40), .size = {canvas.x, 0}})
          .GetNode();
  ui::Box lights = stage.Group({.name = "Lights", .at = ui::Fill()});
  for (size_t i = 0; i < std::size(kProjectorsX); ++i) {
    ui::Box lamp = lights.Group({.name = "Projector", .at = ui::Top(70, kProjectorsX[i]), .size = kLampSize});
    // The whole group is turned, not just the beam, so the lamp and its light swing together when
    // the group is rotated later.
    lamp.GetNode().SetRotation(kProjectorAngles[i]);
    // The pivot sits at the middle of one short edge, so the beam swings about the lamp instead of
    // about its own centre.
    Image& beam = lamp.Image(
        {.name = "Beam", .sprite = "celebration/beam", .at = ui::Center().Pivoted(0.5f, 1), .size = kBeamSize});
    beam.SetBlend(Blend::Additive);
    lamp.Image({.name = "Lamp", .sprite = "celebration/lamp", .at = ui::Fill()});
    // The angle is stored as the rest position that later swings are measured from. Both tweens
    // stay empty until the lights come on.
    projectors.push_back({lamp, &beam, kProjectorAngles[i]});
  }
  dust = &stage.GetNode().AddChild<Particles>("Dust", ui::Center(0, 140), Dust());
  lightChef = stage.Image({.name = "Spot", .sprite = "celebration/spot", .at = ui::Center(0, -200), .size = {460, 0}})
                  .GetNode();
  photographer =
      &stage.Rig({.name = "Chef", .rig = "chef", .clip = "clapping", .at = ui::Center(0, -70), .size = kChefSize});

  // Each side curtain is half the canvas plus the overlap. On a canvas 1080 wide that gives 540 +
  // 90 = 630, and an offset of 630 / 2 - 90 = 225 from its side.
  const float half = canvas.x / 2 + kCurtainOverlap;
  curtainLeft = stage
                    .Image({.name = "CurtainLeft",
                            .sprite = "celebration/curtain",
                            .at = ui::Left(half / 2 - kCurtainOverlap),
                            .size = {half, canvas.y}})
                    .GetNode();
  curtainRight = stage
                     .Image({.name = "CurtainRight",
                             .sprite = "celebration/curtain",
                             .at = ui::Right(half / 2 - kCurtainOverlap),
                             .size = {half, canvas.y}})
                     .GetNode();
  // The right curtain uses the same sprite as the left one, mirrored.
  curtainRight->SetScale({-1, 1});
  // This curtain fills the stage, so the show has to lift it by a full canvas height to clear the
  // view.
  curtainTop = stage.Image({.name = "CurtainTop", .sprite = "celebration/curtain_full", .at = ui::Fill()}).GetNode();
  // Added after the curtains, so the valance and the title stay in front while these open.
  stage.Image({.name = "Valance", .sprite = "celebration/valance", .at = ui::TopBand(kValanceHeight)});
  ui::Box banner = stage.Group({.name = "Title", .at = ui::Top(kTitleDrop), .size = kTitleSize});
  title = banner;
  banner.Image({.name = "Band", .sprite = "ui/ribbon", .at = ui::Fill()});
  banner.Label(
      {.name = "Text", .text = "photographer_title", .style = ui::Title.Sized(40), .at = ui::Fill({70, 10, 70, 22})});
}

void PhotographerView::LayOutPress(Node& screen) {
  // The negative offset equals the band's height, so the press waits just below the screen until
  // the show raises it by that height.
  ui::Box press = ui::Box(screen).Group({.name = "Paparazzi", .at = ui::BottomBand(kPressHeight, -kPressHeight)});
  paparazzi = press;
  flashArea = kFlashArea;
  press.Image({.name = "Crowd", .sprite = "celebration/crowd", .at = ui::Fill()});
  for (Vec2 at : kCameras) {
    press.Image({.name = "Camera", .sprite = "celebration/camera", .at = ui::Center(at.x, at.y), .size = kCameraSize});
    // One flash is made for each camera, but this place is only its first: each time a flash goes
    // off it is moved to a random point of `flashArea`.
    Image& flash = press.Image(
        {.name = "Flash", .sprite = "celebration/flash", .at = ui::Center(at.x, at.y + 22), .size = kFlashSize});
    flash.SetBlend(Blend::Additive);
    sparks.push_back(flash.GetNode());
  }
  // Parented to the screen and not to the press, so the light covers everything and does not
  // travel with the group as it rises.
  Image& background =
      ui::Box(screen).Image({.name = "FlashLight", .sprite = "celebration/flash_light", .at = ui::Fill()});
  background.SetBlend(Blend::Additive);
  sparkBackground = background.GetNode();
  // It spans the whole screen, so it must let taps through to what lies beneath.
  sparkBackground->SetTakesInput(false);
}

void PhotographerView::LayOutRewards(Node& screen) {
  ui::Box panel = ui::Box(screen).Group({.name = "Rewards", .at = ui::Fill()});
  rewards = panel;
  // The stage dims behind the souvenir, whose moment this is.
  panel.Image({.name = "Shade", .at = ui::Fill(), .mode = Image::Mode::Solid, .color = ui::Dimmer.WithAlpha(0.6f)});
  panel.Rays({.name = "Rays", .at = ui::Center(0, 60), .size = {620, 620}});
  // The rig named here only fills the slot; `ShowRewards` swaps in the one that belongs to the
  // country.
  souvenir = &panel.Rig({.name = "Souvenir", .rig = "souvenir_wine", .at = ui::Center(0, 60), .size = kSouvenirSize});
  // A tap on the souvenir tells its story.
  souvenir->GetNode().Add<Touchable>().Click.Subscribe(this, [this] { ShowDescription(); });
  clockHelper =
      panel.Image({.name = "Clock", .sprite = "celebration/clock", .at = ui::Center(150, 170), .size = {110, 110}})
          .GetNode();
  ui::Box note = panel.Pill({.name = "Note", .sprite = "ui/pill_dark", .at = ui::Center(0, -150), .size = {560, 76}});
  // Has no text yet, since the line depends on the country and is set when the panel opens.
  completedCountryText =
      &note.Label({.name = "Completed", .style = ui::Light.Sized(28), .at = ui::Fill({24, 6, 24, 6})});
  ribbon = panel.Group({.name = "Ribbon", .at = ui::Center(0, 230), .size = {470, 96}});
  ui::Box(ribbon).Image({.name = "Band", .sprite = "ui/ribbon", .at = ui::Fill()});
  ui::Box(ribbon).Label(
      {.name = "YourReward", .text = "your_reward", .style = ui::Title.Sized(38), .at = ui::Fill({60, 10, 60, 22})});
  // Starts far down at -720 and is locked. `ShowRewards` slides it up to -240 and unlocks it.
  takeButton = &panel.PrimaryButton(
      {.text = "photographer_take", .at = ui::Center(0, -720), .onClick = [this] { PickPrize(); }});
  takeButton->SetInteractable(false);
  takeButton->GetNode().Add<presentation::Breath>();

  // A child of the screen and not of the rewards panel, so that the panel can fade out while the
  // card fades in.
  ui::Box card = ui::Box(screen).Card({.name = "Congratulations", .at = ui::Center(0, 0), .size = {560, 460}});
  congratulations = card;
  card.Image({.name = "Globe", .sprite = "map/icon_globe", .at = ui::Top(-10), .size = {130, 130}});
  card.Label({.name = "Title",
              .text = "grand_tour_congratulations_title",
              .style = ui::Heading,
              .at = ui::TopBand(56, 80, ui::kMargin)});
  card.Label({.name = "Body",
              .text = "grand_tour_congratulations_body",
              .style = ui::Body,
              .at = ui::TopBand(150, 140, ui::kMargin * 2)});
  congratulationsButton = &card.PrimaryButton(
      {.text = "grand_tour_congratulations_go", .at = ui::Bottom(70), .onClick = [this] { NextOnClick(); }});
}

}  // namespace morvane::meta
