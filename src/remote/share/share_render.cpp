#include "remote/share/share_render.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/gfx/image.h"
#include "engine/gfx/renderer.h"
#include "engine/scene/world.h"
#include "engine/task/waits.h"
#include "frame/localization/localized.h"
#include "frame/settings/build_settings.h"
#include "frame/storage/prefs.h"
#include "platform/services.h"
#include "platform/share/share_sheet.h"
#include "ui/text.h"

namespace morvane::remote {
namespace {

ShareRender::CardProvider& Provider() {
  static ShareRender::CardProvider provider;
  return provider;
}

}  // namespace

using frame::Language;
using frame::Localized;
using frame::Prefs;

// The card is laid out at the first share rather than with the game: most sessions share nothing, and its letterings
// in every language would hold up the first level.
void ShareRender::LayOutOnce() {
  if (_camera) return;
  Layout();
  // The card is laid out and drawn only into its picture, never onto the screen.
  _camera->SetVisible(false);
  _camera->SetActive(false);
}

void ShareRender::SetCardProvider(CardProvider provider) { Provider() = std::move(provider); }

void ShareRender::Share(const SharedPostcard& postcard) {
  if (_sharing) return;
  LayOutOnce();
  Fill(postcard);
  _camera->SetActive(true);
  _sharing = true;
  Spawn(this, ShareAtEndOfFrame());
}

void ShareRender::Fill(const SharedPostcard& postcard) {
  const Language language = Prefs::Instance().CurrentLanguage();
  for (size_t i = 0; i < lettersLanguages.size(); ++i) {
    lettersLanguages[i]->SetActive(i == static_cast<size_t>(language));
  }
  logos[0]->SetActive(language == Language::Ru);
  logos[1]->SetActive(language != Language::Ru);

  Localized& texts = Localized::Instance();
  ui::SetText(*infoTitleText, postcard.keyInfoTitle);
  ui::SetText(*infoBodyText, postcard.keyInfoBody);
  const CardProvider& provider = Provider();
  if (provider.title) {
    provider.title(postcard, *titlePostcardView);
  } else {
    ui::SetText(*titlePostcardView, texts.HasText(postcard.package) ? ui::Text(postcard.package) : ui::Text());
  }
  const Sprite flag = provider.flag ? provider.flag(postcard) : Sprite();
  flagImage->SetSprite(flag);
  PlaceTitle(static_cast<bool>(flag));
  pictureImage->SetSprite(provider.picture ? provider.picture(postcard) : Sprite());
}

Task<> ShareRender::ShareAtEndOfFrame() {
  // Laid out and drawn with the frame, as the card would be on screen.
  co_await NextFrame();
  const Picture picture = GetTexture2D();
  const platform::PublisherSettings& publisher = platform::Settings();
  const std::string link = publisher.shareLinkUrl.empty()
                               ? fmt::format("{}{}", publisher.storeUrlPrefix, frame::Settings::kIdentifier)
                               : publisher.shareLinkUrl;
  platform::OpenShareSheet({.link = link, .fileName = std::string(kFileName), .bytes = picture.EncodePng()});
  // Hidden again whatever the player does with the sheet.
  _camera->SetActive(false);
  _sharing = false;
}

Picture ShareRender::GetTexture2D() {
  LayOutOnce();
  return TakeScreenshot(kWidth, kHeight, _camera.Get());
}

Picture ShareRender::TakeScreenshot(int width, int height, Node* camera) {
  if (width <= 0 || height <= 0) return {};
  return renderer::DrawToPicture(camera ? *camera : world::Root(), width, height);
}

}  // namespace morvane::remote
