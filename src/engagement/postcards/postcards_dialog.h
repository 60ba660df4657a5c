#pragma once

#include <array>
#include <memory>
#include <vector>

#include "dialogs/host/dialog.h"
#include "dialogs/tutorials/i_tutorial.h"
#include "economy/ads/rewarded_button_view.h"
#include "engagement/postcards/postcards_cache.h"
#include "engagement/postcards/postcards_rules.h"
#include "frame/timers/timer_controller.h"

namespace morvane {
class Image;
class Label;
class Rig;
class ScrollView;
}  // namespace morvane

namespace morvane::frame {
class TimerTextView;
}

namespace morvane::ui {
class Button;
}

namespace morvane::engagement::postcards {

class CollectionsModel;
class Element;
class Package;
class PuzzleMaskView;
class TitlePostcardView;

// One picture of a row: the picture under the covers of its closed pieces once one is open, else the closed card.
class ElementPostCardView : public Component {
 public:
  void Initialized(PostcardsDialogCacheSprites& cache);
  void ReInit(Element* element, bool isFirstInit);
  void PreReturnInPool();
  // Opens the picture over the whole screen.
  void OnClick();

  Ref<ui::Button> button;
  Ref<Image> picture;
  Ref<Node> masksGroup;
  Ref<Node> closedIcon;
  std::array<Ref<PuzzleMaskView>, 4> masks;

 private:
  void OnDestroy() override { CancelGetSprite(); }
  void CancelGetSprite();

  Element* _element = nullptr;
  PostcardsDialogCacheSprites* _cache = nullptr;
  PostcardsDialogCacheSprites::Entry _elementCache;
};

// One row: a package's title and its four pictures.
class PackagePostCardView : public Component {
 public:
  void ReInit(Package* package, bool isFirstInit);
  void PreReturnInPool();

  Ref<TitlePostcardView> title;
  std::array<Ref<ElementPostCardView>, 4> cells;

 private:
  Package* _package = nullptr;
};

// The list of packages, with a few rows that take turns as it scrolls.
class PackagesPostCardsView : public Component {
 public:
  static constexpr int kRowViews = 5;

  void ReInit(std::vector<Package*> packages, const Package* last, PostcardsDialogCacheSprites& cache);
  void UpdateState();
  void EventCloseStart();
  void EventCloseFinish();

  Ref<ScrollView> scrollRect;
  ListGeometry geometry{.top = 8, .bottom = 8, .height = 196, .spacing = 12};

  const std::vector<Ref<PackagePostCardView>>& Rows() const { return _rows; }

 private:
  PackagePostCardView& MakeRow();

  std::vector<Package*> _packages;
  std::vector<Ref<PackagePostCardView>> _rows;
  bool _isFirstInit = false;
};

// How many pictures are finished; a tutorial lifts it.
class AmountFinishedView : public Component, public dialogs::ITutorial {
 public:
  void ReInit(int amount);
  Node& GetRectTransform() override { return GetNode(); }

  Ref<Label> bodyText;
  Ref<Label> amountText;
  Ref<Node> amountBackground;
};

// The caption of the daily reward, with a lock until a picture is finished.
class EveryDayRewardView : public Component, public dialogs::ITutorial {
 public:
  void ReInit(bool isLock);
  Node& GetRectTransform() override { return GetNode(); }

  Ref<Label> bodyText;
  Ref<Node> lockIcon;
};

// The countdown to the next reward, which also keeps the time of the last take.
class DelayEveryDayRewardView : public Component {
 public:
  static constexpr std::string_view KeyDelayEveryDayReward = "_key_delay_every_day_reward";

  static DateTime GetNextEveryDateTime();
  static bool IsAvailable();
  static void TakeReward();

  // Shows the buttons while the reward is there, else the countdown; `callback` runs once it is there.
  void ReInit(Node& buttons, Node& caption, bool isAnimation, Action callback);
  void ClearTimer();

  Ref<frame::TimerTextView> timerTextView;
  Ref<Label> labelText;

 private:
  void Tick(int64_t seconds, Ref<Node> buttons, Ref<Node> caption, Action callback);

  Ref<frame::Timer> _timer;
};

class PostcardsDialog;

// The take and the video buttons of the daily reward.
class ButtonsPostCardsView : public Component, public economy::IResultRewardedButton, public dialogs::ITutorial {
 public:
  static constexpr std::string_view CoinsViewRichText = "<size=23><voffset=0.07em><sprite name=\"coin\"></size>";

  void ReInit(int amountFinishedElements, bool isLock, PostcardsDialog& dialog);
  void TakeOnClick();
  void Success() override;
  void Failure() override {}

  // The two buttons, apart from the caption that the tutorial lifts on its own.
  Node& GetRectTransform() override { return *buttons; }
  void AddOnClick(Owner owner, Action onClick) override { OnClickEvent.Subscribe(owner, std::move(onClick)); }
  void RemoveOnClick(Owner owner) override { OnClickEvent.Unsubscribe(owner); }

  int Amount() const { return _amount; }

  Event<> OnClickEvent;
  Ref<Node> buttons;
  Ref<ui::Button> takeButton;
  Ref<economy::RewardedButtonView> rewardedButtonView;
  Ref<Label> takeText;
  Ref<Label> videoText;
  Ref<DelayEveryDayRewardView> delayEveryDayRewardView;
  Ref<EveryDayRewardView> everyDayRewardView;

 private:
  void SetTouch(bool on);

  PostcardsDialog* _dialog = nullptr;
  bool _isAdReward = false;
  int _amount = 0;
  int _amountAfterShowedVideo = 0;
};

// The book of the travel postcards: its countries in travel order with their four pictures, how many are finished,
// and the daily reward for them.
class PostcardsDialog : public dialogs::Dialog {
 public:
  static constexpr int kMaxCache = 24;

  void ReInit();

  AmountFinishedView& GetAmountFinishedView() const { return *amountFinishedView; }
  ButtonsPostCardsView& GetButtonsPostCardsView() const { return *buttonsPostCardsView; }
  Node& Panel() const { return *panel; }
  PostcardsDialogCacheSprites& CacheSprites();

 private:
  void Layout(ui::Window& window) override;
  void OnDestroy() override;
  void PreShow(bool omitDialogue) override;
  void Show() override;
  Tween ShowAnimation() override;
  Tween CloseAnimation() override;
  void ShowTutorials();
  void ShowDialogTutorialEveryDayReward();

  Ref<Rig> book;
  Ref<Node> elementsCanvasGroup;
  Ref<Label> titleText;
  Ref<AmountFinishedView> amountFinishedView;
  Ref<PackagesPostCardsView> packagesPostCardsView;
  Ref<ButtonsPostCardsView> buttonsPostCardsView;
  Ref<Node> touchBlocker;
  Ref<Node> loadingProgress;
  float atPositionShow = 0.45f;
  float atPositionHide = 0;

  std::unique_ptr<PostcardsDialogCacheSprites> _cache;
  std::shared_ptr<CollectionsModel> _model;
};

void ShowPostcardsDialog();

}  // namespace morvane::engagement::postcards
