/*
 * Builds the node tree of the share card and arranges the title on its ribbon. Layout makes the
 * nodes and keeps references to the ones that change with the postcard or the language; Fill later
 * gives these their texts and sprites and switches them on or off. PlaceTitle comes after the
 * title's text is set, because it measures that text to share the ribbon between flag and title.
 */
#include "engine/gfx/image.h"
#include "engine/text/label.h"
#include "frame/localization/localized.h"
#include "remote/share/share_render.h"
#include "ui/box.h"

namespace morvane::remote {

using frame::kLanguages;
using frame::Localized;

namespace {

// The ribbon's room for the title, and the flag that may stand at its left.
constexpr float kTitleRoom = 330;
constexpr Vec2 kFlagSize{64, 48};
constexpr float kFlagGap = 12;

}  // namespace

// A tall card in the proportions of a phone's screen: the logo and the game's lettering, the postcard in a frame, and
// what the postcard tells.
void ShareRender::Layout() {
  // 720 by 1280 has the same 9:16 shape as the 1080 by 1920 picture that is taken of the card, so
  // the two sizes have to change together.
  ui::Box card = ui::Box(this).Group({.name = "Card", .at = ui::Center(), .size = {720, 1280}});
  // LayOutOnce takes a set _camera as the sign that the card exists. A second run of Layout would
  // append every lettering again and upset the indices that Fill relies on.
  _camera = card;
  card.Image({.name = "Backdrop", .sprite = "loading/sky", .at = ui::Fill(), .mode = Image::Mode::Cover});
  card.Rays({.name = "Rays", .at = ui::Center(0, 40), .size = {1100, 1100}});

  // Both logos stand in the same place, and Fill keeps one of them active.
  logos[0] = card.Image({.name = "LogoRu", .sprite = "loading_variants/logo_ru", .at = ui::Top(150), .size = {470, 0}})
                 .GetNode();
  logos[1] = card.Image({.name = "Logo", .sprite = "loading/logo", .at = ui::Top(150), .size = {470, 0}}).GetNode();
  Localized& texts = Localized::Instance();
  // Fill picks a lettering by comparing its index here with the number of the current language, so
  // kLanguages has to follow the order of the enum's values.
  for (frame::Language language : kLanguages) {
    const std::string lettering = texts.GetLanguageText(language, "share_lettering");
    lettersLanguages.push_back(card.Label({.name = "Lettering" + frame::ToString(language),
                                           .text = ui::Literal(lettering),
                                           .style = ui::Outlined(ui::Tomato.dark, 42),
                                           .at = ui::Top(282),
                                           .size = {640, 60}})
                                   .GetNode());
  }

  ui::Box frame = card.Card({.name = "Frame", .at = ui::Center(0, -56), .size = {600, 600}});
  ui::Box hollow = frame.Inset({.name = "Hollow", .at = ui::Fill(22)});
  hollow.Image(
      {.name = "Pizza", .sprite = "loading/pizza", .at = ui::Center(), .size = {420, 0}, .mode = Image::Mode::Fit});
  pictureImage = &hollow.Image({.name = "Picture", .at = ui::Fill(), .mode = Image::Mode::Cover});
  ui::Box ribbon = frame.Pill({.name = "Ribbon", .sprite = "ui/ribbon", .at = ui::Top(-6), .size = {440, 96}});
  flagImage = &ribbon.Image({.name = "Flag", .at = ui::Center(0, 8), .size = kFlagSize, .mode = Image::Mode::Fit});
  titlePostcardView = &ribbon.Label({.name = "Title", .style = ui::Light, .at = ui::Center(0, 8), .size = {330, 52}});

  ui::Box about = card.Card({.name = "About", .at = ui::Bottom(160), .size = {640, 250}});
  infoTitleText = &about.Label({.name = "InfoTitle", .style = ui::Heading, .at = ui::Top(58), .size = {580, 50}});
  infoBodyText = &about.Label({.name = "InfoBody", .style = ui::Body, .at = ui::Top(150), .size = {580, 110}});
}

void ShareRender::PlaceTitle(bool withFlag) {
  flagImage->GetNode().SetActive(withFlag);
  // With a flag the title's room shrinks to 330 - 64 - 12 = 254, so that flag, gap and title
  // together never pass 330.
  const float room = kTitleRoom - (withFlag ? kFlagSize.x + kFlagGap : 0);
  const float width = std::min(titlePostcardView->PreferredWidth(), room);
  titlePostcardView->GetNode().SetWidth(width);
  if (!withFlag) {
    titlePostcardView->GetNode().SetX(0);
    return;
  }
  // The pair is centred as one block. For a title 200 wide the block is 276, so left is -138, the
  // flag's centre falls at -106 and the title's at 38, which ends the title at 138.
  const float left = -(width + kFlagSize.x + kFlagGap) / 2;
  flagImage->GetNode().SetX(left + kFlagSize.x / 2);
  titlePostcardView->GetNode().SetX(left + kFlagSize.x + kFlagGap + width / 2);
}

}  // namespace morvane::remote
