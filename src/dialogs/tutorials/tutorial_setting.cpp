#include "dialogs/tutorials/tutorial_setting.h"

#include <array>

#include "engine/util/enums.h"
#include "frame/storage/prefs.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::dialogs {
namespace {

using Direction = TutorialSetting::Direction;

// Texts stand above their element unless it is near the top of the screen.
constexpr Vec2 kAbove{0, 70};
constexpr Vec2 kBelow{0, -70};
constexpr Vec2 kGloveRight{70, -60};
constexpr Vec2 kGloveLeft{-70, -60};
// The kitchen button has the settings button close beside it: the fingertip rests on the button, and its bounce stops
// short of its neighbour. Further right, on a tablet, the glove points at the settings instead.
constexpr Vec2 kGloveOnKitchenButton{24, -66};
// The kitchen's wheel stands by the right edge: the glove comes from the left, its tip on the button's rim.
constexpr Vec2 kGloveOnWheel{-28, -36};
// The event's bar lies under its button and the shuffle under that: the glove points down at the button's top.
constexpr Vec2 kGloveOnEventButton{2, 56};

// clang-format off
constexpr std::array<TutorialSetting, kTutorialKinds> kRows{{
    // Lvl1: the guided level writes its own text for each word.
    {.offSetBodyText = {0, 300}, .nameEvent = "tutorial_lvl1", .checkCloseButtonBlockRemoteConfig = true,
     .isChefSmallActive = true, .directionChefSmall = Direction::Up, .scaleChefSmale = 0.42f, .spacingChefSmale = 0},
    // Lvl2 is shown by nobody.
    {.nameEvent = "tutorial_lvl2"},
    {.bodyKey = "tutorial_hint", .offSetBodyText = kAbove, .nameEvent = "tutorial_hint", .closeButtonBlock = true,
     .isPointer = true, .offSetFromElementForPointer = kGloveLeft},
    {.bodyKey = "tutorial_pointer", .offSetBodyText = kAbove, .nameEvent = "tutorial_pointer",
     .closeButtonBlock = true, .isPointer = true, .offSetFromElementForPointer = kGloveLeft},
    {.bodyKey = "tutorial_lightning", .offSetBodyText = kAbove, .nameEvent = "tutorial_lightning",
     .closeButtonBlock = true, .isPointer = true, .offSetFromElementForPointer = kGloveLeft},
    {.bodyKey = "tutorial_shuffle", .offSetBodyText = kAbove, .nameEvent = "tutorial_shuffle",
     .closeButtonBlock = true, .isPointer = true, .offSetFromElementForPointer = kGloveRight},
    {.bodyKey = "tutorial_tv_rewarded", .offSetBodyText = kAbove, .buttonKey = "tutorial_later",
     .nameEventButton = "tutorial_tv_rewarded_later", .nameEvent = "tutorial_tv_rewarded", .isPointer = true,
     .offSetFromElementForPointer = kGloveRight},
    {.bodyKey = "tutorial_dictionary", .offSetBodyText = kAbove, .nameEvent = "tutorial_dictionary",
     .closeButtonBlock = true, .isPointer = true, .offSetFromElementForPointer = kGloveRight},
    {.bodyKey = "tutorial_dictionary_double", .offSetBodyText = kAbove, .nameEvent = "tutorial_dictionary_double",
     .isPointer = true, .offSetFromElementForPointer = kGloveRight},
    {.bodyKey = "tutorial_kitchen_visitor", .offSetBodyText = kBelow, .nameEvent = "tutorial_kitchen_visitor",
     .closeButtonBlock = true, .isPointer = true, .offSetFromElementForPointer = kGloveOnKitchenButton},
    {.bodyKey = "tutorial_kitchen_reward", .offSetBodyText = kBelow, .nameEvent = "tutorial_kitchen_reward",
     .closeButtonBlock = true, .isPointer = true, .offSetFromElementForPointer = kGloveOnKitchenButton},
    {.bodyKey = "tutorial_kitchen_get_reward", .offSetBodyText = kBelow, .nameEvent = "tutorial_kitchen_get_reward",
     .closeButtonBlock = true, .isPointer = true},
    {.bodyKey = "tutorial_daily_first", .offSetBodyText = kBelow, .buttonKey = "dialog_continue",
     .nameEvent = "tutorial_daily_first", .closeButtonBlock = true, .isPointer = true, .isChefActive = true},
    // The second traces the word on the pizza, so the chef keeps out of the way.
    {.bodyKey = "tutorial_daily_second", .offSetBodyText = kBelow, .buttonKey = "tutorial_got_it",
     .nameEvent = "tutorial_daily_second", .closeButtonBlock = true},
    // The order list comes first, for the text, but stands in front of the visitor, as in the kitchen. The text and
    // its button keep above the visitor's bubble, clear of the cook button.
    {.bodyKey = "tutorial_kitchen_tasks", .offSetBodyText = {0, 250}, .buttonKey = "tutorial_got_it",
     .offSetButton = {0, -16}, .nameEvent = "tutorial_kitchen_tasks", .closeButtonBlock = true,
     .isSetAsFirstSiblingStart = true},
    {.bodyKey = "tutorial_ad_disable", .offSetBodyText = kBelow, .buttonKey = "tutorial_later",
     .nameEventButton = "tutorial_ad_disable_later", .nameEvent = "tutorial_ad_disable", .isPointer = true,
     .offSetFromElementForPointer = {-60, -80}},
    // BadWord has nothing to lift: the chef says it in the middle of the screen.
    {.bodyKey = "tutorial_bad_word", .offSetBodyText = {0, 160}, .buttonKey = "tutorial_got_it",
     .nameEvent = "tutorial_bad_word", .closeButtonBlock = true, .isChefActive = true},
    {.bodyKey = "tutorial_lady_bug", .offSetBodyText = kAbove, .buttonKey = "tutorial_got_it",
     .nameEvent = "tutorial_lady_bug", .closeButtonBlock = true},
    {.bodyKey = "tutorial_postcards_kitchen", .offSetBodyText = kBelow, .nameEvent = "tutorial_postcards_kitchen",
     .closeButtonBlock = true, .isPointer = true, .offSetFromElementForPointer = kGloveOnKitchenButton},
    {.bodyKey = "tutorial_postcards_button", .offSetBodyText = kAbove, .nameEvent = "tutorial_postcards_button",
     .closeButtonBlock = true, .isPointer = true},
    {.bodyKey = "tutorial_postcards_dialog", .buttonKey = "tutorial_got_it", .nameEvent = "tutorial_postcards_dialog",
     .closeButtonBlock = true, .isChefActive = true},
    // The reward's buttons sit low in the book, under their caption: the text stands above both, or it would be
    // pushed up over them to make room for its own button.
    {.bodyKey = "tutorial_postcards_reward", .offSetBodyText = {0, 100}, .buttonKey = "tutorial_got_it",
     .nameEvent = "tutorial_postcards_reward", .closeButtonBlock = true},
    {.bodyKey = "tutorial_wheel", .offSetBodyText = kAbove, .nameEvent = "tutorial_wheel", .closeButtonBlock = true,
     .isPointer = true, .offSetFromElementForPointer = kGloveOnWheel},
    {.bodyKey = "tutorial_event", .offSetBodyText = kBelow, .buttonKey = "tutorial_got_it",
     .nameEvent = "tutorial_event", .isPointer = true, .offSetFromElementForPointer = kGloveOnEventButton},
    {.bodyKey = "tutorial_daily_help", .offSetBodyText = kBelow, .buttonKey = "tutorial_got_it",
     .nameEvent = "tutorial_daily_help", .closeButtonBlock = true, .isPointer = true},
}};
// clang-format on

}  // namespace

std::string_view ToString(TutorialTypeDialog type) { return EnumName(type); }

bool IsPending(TutorialTypeDialog type) { return frame::Prefs::Instance().IsActivityTutorialDialog(ToString(type)); }

bool TutorialSetting::CloseButtonBlock() const {
  if (checkCloseButtonBlockRemoteConfig) return !remote::Config().MvSkipTutorial.Value();
  return closeButtonBlock;
}

std::span<const TutorialSetting> TutorialSettings() { return kRows; }

const TutorialSetting& TutorialSettingOf(TutorialTypeDialog type) { return kRows.at(static_cast<size_t>(type)); }

}  // namespace morvane::dialogs
