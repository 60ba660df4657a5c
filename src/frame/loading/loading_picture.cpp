/*
 * Builds the layered picture once in OnCreate, then picks the sprites of the logo, awning and
 * table anew in each OnEnable. ReadAhead can run earlier, with no instance, to begin reading the
 * texture.
 */
#include "frame/loading/loading_picture.h"

#include "engine/gfx/texture.h"
#include "frame/device/safe_area_controller.h"
#include "frame/storage/prefs.h"
#include "frame/world/new_year_state.h"
#include "ui/box.h"

namespace morvane::frame {
namespace {

// A variant may differ in size from the sprite it replaces, so the image takes the new one's own
// size.
void Show(Image& image, Sprite sprite) {
  image.SetSprite(std::move(sprite));
  image.SetNativeSize();
}

}  // namespace

void LoadingPicture::ReadAhead() {
  // The sky is always on this page, whatever the language or the season.
  if (const Sprite sky("loading/sky"); sky) sky->texture->ReadSoon();
}

void LoadingPicture::OnCreate() {
  GetNode().Add<Touchable>();
  // Logo and rays share this placement and so stay centred on each other. It lies at 72.5 percent
  // of the height, lowered by the top inset, which is right only while this node spans the
  // screen's height.
  const Placement logo = ui::At({0.5f, 0.725f}, {0, -SafeAreaController::GetOffSetTop(GetNode())});
  ui::Box box(this);
  box.Image({.name = "Sky", .sprite = "loading/sky", .at = ui::Fill()});
  box.Rays({.name = "Rays", .at = logo, .size = {1100, 1100}}).SetSprite("loading/rays");
  box.Image({.name = "Bay", .sprite = "loading/bay", .at = ui::Bottom(540)});
  table = box.Image({.name = "Table", .sprite = "loading/table", .at = ui::Bottom(260)});
  awning = box.Image({.name = "Awning", .sprite = "loading/awning", .at = ui::Top(75)});
  logoImage = box.Image({.name = "Logo", .sprite = "loading/logo", .at = logo});
}

// Language and season are read here and not in OnCreate, as either may have changed while the
// picture was hidden. The sprites given at creation are replaced each time.
void LoadingPicture::OnEnable() {
  const bool isNewYear = NewYearState::Instance().IsActivity();
  Show(*logoImage, Prefs::Instance().CurrentLanguage() == Language::Ru ? "loading_variants/logo_ru" : "loading/logo");
  Show(*awning, isNewYear ? "loading_variants/awning_new_year" : "loading/awning");
  Show(*table, isNewYear ? "loading_variants/table_new_year" : "loading/table");
  // The first frame shows this picture, and its pages are the largest that frame reads.
  for (const Image* image : {&*logoImage, &*awning, &*table}) {
    // A sprite that is empty has no texture to read and is skipped.
    if (const Sprite& sprite = image->GetSprite()) sprite->texture->ReadSoon();
  }
}

}  // namespace morvane::frame
