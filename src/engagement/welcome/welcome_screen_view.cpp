#include "engagement/welcome/welcome_screen_view.h"

#include "analytics/reports/decor_reports.h"
#include "engagement/welcome/welcome_rules.h"
#include "engine/gfx/image.h"
#include "engine/input/touchable.h"
#include "engine/io/resources.h"
#include "engine/rig/rig.h"
#include "engine/task/waits.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "frame/storage/prefs.h"
#include "frame/world/new_year_state.h"
#include "presentation/audio/audio_manager.h"
#include "ui/box.h"

namespace morvane::engagement {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr size_t kTopElements = 4;
constexpr size_t kBottomElements = 2;
// Where the decorations stand when the document says nothing: four along the top of the picture, two on the band.
constexpr std::array<glm::vec2, 6> kElementPlaces{glm::vec2{-228, -96}, {-76, -70}, {76, -70},
                                                  {228, -96},           {-236, 0},  {236, 0}};

// The rig is drawn 440 by 480; the chef stands on the band, his flag over the picture.
constexpr Vec2 kChefSize{374, 408};
// The row of the pictures where the landmark meets the ground, and the room kept under it above the band.
constexpr float kGroundRow = 700;
constexpr float kGroundMargin = 100;

const TextStyle kWelcomeStyle = ui::Outlined(ui::Ink, 34);

// The chef's pose in each country's welcome, in the countries' order: holding the flag up, waving with his other
// hand, or proud with the flag on his shoulder.
constexpr int kCountries = 15;
using Pose = std::array<std::string, 2>;
const Pose kIdle{"idle_new_year", "idle"};
const Pose kWave{"wave_new_year", "wave"};
const Pose kProud{"proud_new_year", "proud"};
const std::array<Pose, kCountries> kCountryPoses{kProud, kIdle,  kWave, kProud, kWave, kIdle, kWave, kProud,
                                                 kWave,  kProud, kIdle, kProud, kWave, kIdle, kWave};

}  // namespace

void WelcomeScreenTutorialClickView::PlayAnimation() {
  SetCompleteAnimation([this] { Hide(); });
  isActivity = true;
  Spawn(this, Loop());
}

Task<> WelcomeScreenTutorialClickView::Loop() {
  while (isActivity) {
    co_await Delay(delay);
    if (!isActivity) co_return;
    FingerAnimation::PlayAnimation();
    analytics::WelcomeCountryDialogShowTutorReportEvent::Send();
    co_await Delay(DurationAnimation(nameAnimation));
  }
}

void WelcomeScreenTutorialClickView::StopAnimation() {
  isActivity = false;
  Hide();
}

void ChefWithFlagAnimation::OnCreate() {
  // Until the rig is drawn the screen shows without the chef.
  if (!resources::Read(fmt::format("rigs/{}.json", kRig))) return;
  _rig = &GetNode().Add<Rig>(kRig);
}

void ChefWithFlagAnimation::OnEnable() { Play(); }

void ChefWithFlagAnimation::Play() {
  if (!_rig) return;
  const std::string& clip = animations[frame::NewYearState::Instance().IsActivity() ? 0 : 1];
  if (_rig->HasClip(clip)) _rig->Loop(clip);
}

void ChefWithFlagAnimation::ReInitSkin(int indexFlag) {
  const int index = std::clamp(indexFlag, 0, kCountries - 1);
  animations = kCountryPoses[static_cast<size_t>(index)];
  if (_rig) _rig->SetSkin(CountryDecorationData::ValueCountries().Name(static_cast<CountryType>(index)));
  Play();
}

std::string_view ChefWithFlagAnimation::PlayingClip() const { return _rig ? _rig->CurrentClip() : std::string_view(); }

void WelcomeScreenView::OnCreate() {
  ui::Box view(this);
  GetNode().SetActive(false);
  view.Image({.name = "Backdrop", .at = ui::Fill(), .mode = Image::Mode::Solid, .color = ui::Cream.light});
  _background =
      &view.Image({.name = "Background", .at = ui::Top(0), .size = kBackgroundSize, .mode = Image::Mode::Cover});
  _background->GetNode().SetPlacement(_background->GetNode().GetPlacement().Pivoted(0.5f, 1));
  for (size_t i = 0; i < kTopElements; ++i) {
    _elements[i] = &view.Image({.name = fmt::format("Element{}", i), .at = ui::Top(0, kElementPlaces[i].x)});
    _elements[i]->GetNode().SetPosition({kElementPlaces[i].x, kElementPlaces[i].y});
  }
  ui::Box band = view.Group({.name = "Band", .at = ui::BottomBand(kBandHeight)});
  _band = &band.GetNode();
  _bandImage = &band.Image({.name = "Colour", .at = ui::Fill(), .mode = Image::Mode::Solid, .color = ui::Tomato.dark});
  _chef = &band.Group({.name = "Chef", .at = ui::Top(-kChefSize.y / 2 + 12, -120), .size = kChefSize})
               .GetNode()
               .Add<ChefWithFlagAnimation>();
  for (size_t i = kTopElements; i < kTopElements + kBottomElements; ++i) {
    _elements[i] = &band.Image({.name = fmt::format("Element{}", i), .at = ui::Top(70, kElementPlaces[i].x)});
  }
  // The text keeps left of the glove in the band's corner. The glove's fingertip is its rig's middle and the hand
  // hangs below and right of it, so the tip stands far enough in for the whole hand to show.
  _bottomText = &band.Label({.name = "Welcome", .style = kWelcomeStyle, .at = ui::Top(210, -45), .size = {470, 160}});
  Node& finger =
      view.Rig({.name = "Finger", .rig = "finger", .at = ui::BottomRight(84, 132), .size = {100, 0}}).GetNode();
  finger.SetTakesInput(false);
  finger.SetAlpha(0);
  _finger = &finger.Add<WelcomeScreenTutorialClickView>();

  Node& raycast = view.Group({.name = "Tap", .at = ui::Fill()}).GetNode();
  raycast.SetPrimary(true);
  raycast.Add<Touchable>().Click.Subscribe(this, [this] { OnClick(); });
  _raycast = &raycast;
}

bool WelcomeScreenView::IsShown() const { return GetNode().IsActive(); }

void WelcomeScreenView::ReInit(CountryType country, int indexFlag, const WelcomeScreenSetting& setting,
                               Sprite background, Action onClickAction) {
  _fade.Kill();
  GetNode().SetActive(true);
  _countryType = country;

  TextStyle style = kWelcomeStyle;
  // French breaks its lines where the text says.
  style.wrap = frame::Prefs::Instance().CurrentLanguage() != frame::Language::Fr;
  _bottomText->SetStyle(style);
  ui::SetText(*_bottomText,
              std::string(CountryDecorationData::ValueCountries().Name(country)) + "_body_welcome_screen");
  ReInitLayoutView();

  GetNode().SetAlpha(1);
  _raycast->SetTakesInput(true);
  _background->SetSprite(std::move(background));
  _onClickAction = std::move(onClickAction);
  _chef->ReInitSkin(indexFlag);
  _bandImage->SetColor(setting.BottomColor);

  const CountrySetting* decoration = SettingOf(country);
  static const std::vector<ElementSetting> none;
  const auto& elements = decoration ? decoration->ElementSettings : none;
  _spritesElementsTop = ReInitElements(0, kTopElements, elements);
  _spritesElementsBottom = ReInitElements(kTopElements, kBottomElements, elements);

  analytics::WelcomeCountryDialogShowReportEvent::Send();
  _finger->PlayAnimation();
}

void WelcomeScreenView::ReInitLayoutView() {
  const Vec2 view = GetNode().Size();
  const welcome_rules::Layout layout =
      welcome_rules::LayOut({view.x, view.y}, kBackgroundSize, kBandHeight, kBandSpacing);
  _background->GetNode().SetSize({layout.backgroundSize.x, layout.backgroundSize.y});
  // Where a wide screen enlarges the picture, it rises so that its landmark's foot stays clear of the band.
  const float scale = layout.backgroundSize.x / kBackgroundSize.x;
  const float above = view.y - kBandHeight - layout.shift;
  _background->GetNode().SetPosition({0, std::max(0.f, kGroundRow * scale - (above - kGroundMargin))});
  // Risen on a tall screen, the band still reaches down to its foot.
  const float height = kBandHeight + layout.shift;
  _band->SetPosition({0, height / 2});
  _band->SetHeight(height);
}

CustomGameLoader::Sprites WelcomeScreenView::ReInitElements(size_t start, size_t count,
                                                            const std::vector<ElementSetting>& elements) {
  for (size_t i = start; i < start + count; ++i) _elements[i]->GetNode().SetActive(false);
  // A document with fewer decorations than the screen has places hides the whole group.
  if (elements.size() < start + count) return {};
  const std::vector<ElementSetting> group(elements.begin() + static_cast<std::ptrdiff_t>(start),
                                          elements.begin() + static_cast<std::ptrdiff_t>(start + count));
  if (!CustomGameLoader::IsExists(group)) return {};
  CustomGameLoader::Sprites sprites = CustomGameLoader::LoadSprite(group);
  if (sprites.size() != count) return {};
  for (size_t i = 0; i < count; ++i) {
    Image& image = *_elements[start + i];
    image.SetSprite(sprites[i]);
    image.SetNativeSize();
    image.GetNode().SetActive(true);
  }
  return sprites;
}

void WelcomeScreenView::OnClick() {
  if (!_raycast->TakesInput()) return;
  presentation::AudioManager::Play(presentation::SoundType::BOk, true);
  _raycast->SetTakesInput(false);
  if (Action action = std::exchange(_onClickAction, nullptr)) action();
  Hide();
  analytics::WelcomeCountryDialogClickPlayReportEvent::Send();
  _finger->StopAnimation();
}

void WelcomeScreenView::Hide() {
  _fade.Kill();
  _fade = tween::Fade(GetNode(), 0, kFadeSeconds).SetEase(Ease::OutQuad).OnComplete(this, [this] {
    GetNode().SetActive(false);
    _background->SetSprite({});
    WelcomeScreenBackgroundLoader::Instance().Unload(_countryType);
    _spritesElementsTop.clear();
    _spritesElementsBottom.clear();
  });
}

}  // namespace morvane::engagement
