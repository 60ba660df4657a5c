#include <algorithm>
#include <cmath>

#include "economy/store/store_buttons.h"
#include "economy/store/store_item_views.h"
#include "economy/store/store_layout_table.h"
#include "economy/store/store_look.h"
#include "economy/store/store_rules.h"
#include "frame/timers/timer_text_view.h"
#include "ui/box.h"

namespace morvane::economy {
namespace {

constexpr Vec2 kOfferSize{180, 80};
constexpr Vec2 kStickerSize{176, 48};
constexpr Vec2 kDiscountSize{104, 104};
constexpr Vec2 kGoodSize{84, 104};
// Why no video can be had: under an item's button, reaching left of it, or beside a bundle's.
constexpr Vec2 kReasonUnder{250, 28};
constexpr Vec2 kReasonBeside{220, 34};
constexpr float kGoodIcon = 58;
// The widest a good's words may be, where no neighbour stands close.
constexpr float kWidestWords = 112;

// The item's card and the part of it that comes and goes.
ui::Box Card(BaseStoreItemView& item, Ref<Node>& viewRect, Ref<Image>& background) {
  ui::Box view(item.GetNode());
  viewRect = view.Group({.name = "View", .at = ui::Fill()}).GetNode();
  ui::Box card(viewRect);
  background = &card.Image({.name = "Card", .sprite = "store/item_card", .at = ui::Fill()});
  return card;
}

// The two ways an item is taken, in the same spot: only one of them shows.
void Offer(ui::Box& card, Ref<StoreIapButton>& iap, Ref<StoreRewardedButton>& rewarded, const Placement& at) {
  iap = &card.Add<StoreIapButton>({.name = "Buy", .at = at, .size = kOfferSize});
  rewarded = &card.Add<StoreRewardedButton>({.name = "Watch", .at = at, .size = kOfferSize});
}

// In the well beside the bundle's picture, 296 by 144.
const std::vector<GoodsLayout::Setting>& BundleSettings() {
  static const std::vector<GoodsLayout::Setting> settings{
      {1.2f, {{0, 0}}},
      {1.1f, {{-62, 0}, {62, 0}}},
      {1, {{-98, 0}, {0, 0}, {98, 0}}},
      {0.92f, {{-99, 0}, {-33, 0}, {33, 0}, {99, 0}}},
      {0.76f, {{-80, 36}, {0, 36}, {80, 36}, {-40, -40}, {40, -40}}},
      {0.76f, {{-80, 36}, {0, 36}, {80, 36}, {-80, -40}, {0, -40}, {80, -40}}},
      {0.72f, {{-99, 36}, {-33, 36}, {33, 36}, {99, 36}, {-66, -40}, {0, -40}, {66, -40}}},
  };
  return settings;
}

// One row up to four; two rows beyond, the longer one on top.
const std::vector<GoodsLayout::Setting>& BoughtBoxSettings() {
  static const std::vector<GoodsLayout::Setting> settings{
      {1, {{0, 0}}},
      {1, {{-95, 0}, {95, 0}}},
      {1, {{-165, -10}, {0, 14}, {165, -10}}},
      {0.86f, {{-204, 0}, {-68, 0}, {68, 0}, {204, 0}}},
      {0.86f, {{-150, 70}, {0, 70}, {150, 70}, {-75, -76}, {75, -76}}},
      {0.86f, {{-150, 70}, {0, 70}, {150, 70}, {-150, -76}, {0, -76}, {150, -76}}},
      {0.8f, {{-204, 70}, {-68, 70}, {68, 70}, {204, 70}, {-136, -76}, {0, -76}, {136, -76}}},
  };
  return settings;
}

const GoodsLayout::Setting* Find(const std::vector<GoodsLayout::Setting>& settings, int count) {
  for (const GoodsLayout::Setting& setting : settings) {
    if (static_cast<int>(setting.positions.size()) == count) return &setting;
  }
  return nullptr;
}

}  // namespace

int BundleLayout::MaxElements() { return static_cast<int>(BundleSettings().size()); }
const GoodsLayout::Setting* BundleLayout::Get(int count) { return Find(BundleSettings(), count); }
int BoughtBoxLayout::MaxElements() { return static_cast<int>(BoughtBoxSettings().size()); }
const GoodsLayout::Setting* BoughtBoxLayout::Get(int count) { return Find(BoughtBoxSettings(), count); }

float GoodsLayout::Setting::RoomAt(size_t index) const {
  float room = kWidestWords;
  for (size_t other = 0; other < positions.size(); ++other) {
    const Vec2 step = positions[other] - positions[index];
    // A neighbour of the same row, whose words stand level with these.
    if (other != index && std::abs(step.y) < 1) room = std::min(room, std::abs(step.x) / scale);
  }
  return room;
}

Node& StoreItemLayout::BundleGood(Node& parent, BoxValueType type, const std::string& text, Vec2 position, float scale,
                                  bool isTime, float room) {
  ui::Box good = ui::Box(parent).Group({.name = "Good", .at = ui::Center(position.x, position.y), .size = kGoodSize});
  good.GetNode().SetScale(scale);
  // Without words the icon takes the middle. With an amount, a time or words such as "No ads" under it, every icon
  // of a row stands at one height; words and times may take two lines, and all keep within the good's own width, so
  // that they never run into the next good's number, and shrink rather than leave it.
  const bool isWords = !isTime && std::ranges::none_of(text, [](char c) { return c >= '0' && c <= '9'; });
  const bool twoLines = isTime || isWords;
  const float iconY = text.empty() ? 0 : 16;
  good.Image({.name = "Icon",
              .sprite = Sprite(LocalStoreConfig::GetGoodsIcon(type)),
              .at = ui::Center(0, iconY),
              .size = Vec2(kGoodIcon),
              .mode = Image::Mode::Fit});
  if (!text.empty()) {
    // A time stands on two lines under an infinity sign drawn larger.
    const float height = isTime ? 56 : twoLines ? 46 : 34;
    TextStyle style = ui::Outlined(ui::Cheese.lip, twoLines ? 24 : 28);
    style.minSize = 19;
    good.Label({.name = "Amount",
                .text = ui::Literal(text),
                .style = style,
                .at = ui::BottomBand(height, twoLines ? -12 : 0, (kGoodSize.x - room) / 2)});
  }
  return good.GetNode();
}

void Sticker::OnCreate() {
  ui::Box view(GetNode());
  sticker = &view.Image({.name = "Ribbon", .at = ui::Fill()});
  // The emblem sits in the ribbon's disc at its left end, in its own colours.
  icon = &view.GetNode()
              .AddChild("Icon", Placement{.anchorMin = {4.f / 200, 5.f / 54}, .anchorMax = {48.f / 200, 49.f / 54}})
              .Add<Image>();
  icon->GetNode().SetActive(false);
  // A sticker's number stands larger than its words, and a three-figure one shrinks rather than break in two.
  TextStyle style = ui::Outlined(ui::Tomato.lip, 20);
  style.minSize = 12;
  stickerText = &view.Label({.name = "Text", .style = style, .at = ui::Fill({14, 6, 14, 10})});
  textPlacement = stickerText->GetNode().GetPlacement();
}

void UsualStoreItemView::OnCreate() {
  ui::Box card = Card(*this, viewRect, background);
  contentBackground =
      &card.Image({.name = "Well", .sprite = "store/item_well", .at = ui::Left(88), .size = {152, 156}});
  ui::Box well(contentBackground->GetNode());
  itemShadow =
      well.Image({.name = "Shadow", .sprite = "store/goods_shadow", .at = ui::Bottom(18), .size = {110, 28}}).GetNode();
  itemIcon = &well.Image(
      {.name = "Icon", .at = ui::Center(kUsualIcon.x, kUsualIcon.y), .size = Vec2(108), .mode = Image::Mode::Fit});
  itemsAmountText = &card.Label(
      {.name = "Amount", .style = ui::Outlined(ui::Cheese.lip, 40), .at = ui::Center(-14, -4).Sized(150, 92)});
  Offer(card, iapButton, rewardedButton, ui::Right(100, 2));
  // Why no video can be had stands under the button, flush with its right end, inside the card.
  rewardedButton->PlaceReason(
      Placement{.anchorMin = {1, 0}, .anchorMax = {1, 0}, .pivot = {1, 1}, .position = {0, -2}}.Sized(kReasonUnder.x,
                                                                                                      kReasonUnder.y),
      Align::Right);
  leftSticker = &card.Add<Sticker>({.name = "Sticker", .at = ui::TopLeft(96, 4), .size = kStickerSize});
  // On the picture's corner, clear of the price and its old price.
  discountSticker = &card.Add<Sticker>({.name = "Discount", .at = ui::TopLeft(64, 126), .size = kDiscountSize});
  discountSticker->SetSticker("store/sticker_discount");
}

void BundleStoreItemView::OnCreate() {
  ui::Box card = Card(*this, viewRect, background);
  bundleNameImage =
      &card.Image({.name = "NamePlate", .sprite = "store/name_plate", .at = ui::Top(36), .size = {330, 58}});
  bundleName = &ui::Box(bundleNameImage->GetNode())
                    .Label({.name = "Name", .style = ui::Outlined(ui::Wood.lip, 32), .at = ui::Fill({24, 4, 24, 10})});
  bundleImage = &card.Image({.name = "Picture", .at = ui::Left(96, -4), .size = Vec2(176), .mode = Image::Mode::Fit});
  bundleContainerImage =
      &card.Image({.name = "Goods", .sprite = "store/item_well", .at = ui::Right(154, 44), .size = {296, 144}});
  contentItems =
      &ui::Box(bundleContainerImage->GetNode()).Add<StoreBundleContentItems>({.name = "Row", .at = ui::Fill()});
  Offer(card, iapButton, rewardedButton, ui::BottomRight(154, 52));
  // The button stands near the card's foot: why no video can be had stands beside it, under the picture.
  rewardedButton->PlaceReason(ui::At({0, 0.5f}, {-kReasonBeside.x / 2 - 8, 0}).Sized(kReasonBeside.x, kReasonBeside.y));
  upperLeftSticker = &card.Add<Sticker>({.name = "Sticker", .at = ui::TopLeft(96, 4), .size = kStickerSize});
  // On the picture's corner, clear of the well of goods.
  discountSticker = &card.Add<Sticker>({.name = "Discount", .at = ui::TopLeft(136, 116), .size = kDiscountSize});
  discountSticker->SetSticker("store/sticker_discount");
}

void HeadingView::OnCreate() {
  ui::Box view(GetNode());
  viewRect = view.Group({.name = "View", .at = ui::Fill()}).GetNode();
  ui::Box banner(viewRect);
  skeletonAnimation = &banner.Rig({.name = "Banner", .rig = "store_heading", .at = ui::Fill()});
  headingText = &banner.Label({.name = "Title", .style = ui::Outlined(ui::Ink, 36), .at = ui::Fill({90, 20, 90, 34})});
  animationSettings.startScale = 1;
}

void MoreItemsButton::OnCreate() {
  ui::Box view(GetNode());
  viewRect = view.Group({.name = "View", .at = ui::Fill()}).GetNode();
  ui::Button& button = ui::Box(viewRect).Button(
      {.name = "MoreOffers", .text = "store_more_offers", .at = ui::Fill({40, 10, 40, 14}), .onClick = [this] {
         OnClick();
       }});
  button.GetNode().SetPrimary(true);
}

}  // namespace morvane::economy
