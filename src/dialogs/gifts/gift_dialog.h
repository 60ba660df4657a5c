#pragma once

#include <functional>
#include <string>

#include "dialogs/host/dialog.h"

namespace morvane {
class Label;
}

namespace morvane::dialogs {

class BallsView;

// Announces a gift that was already credited: the welcome gift, or the gift of a reminder. As it closes, the gift's
// box opens and shows what was in it; then play goes on.
class GiftDialog : public Dialog {
 public:
  enum class GiftType { Notification, WelcomeGift };

  void ReInit(std::string giftsPlace, GiftType giftType, std::function<void(bool)> callbackFinish,
              std::string nameNotification);

 private:
  void Layout(ui::Window& window) override;
  void Show() override;

  void EventShowStartPanel();
  void EventCloseFinishPanel();

  Ref<Label> titleText;
  Ref<Label> bodyText;
  Ref<BallsView> ballsView;
  Ref<Node> giftImage;

  std::string _giftsPlace;
  GiftType _giftType = GiftType::WelcomeGift;
  std::function<void(bool)> _callbackFinish;
  std::string _nameNotification;
};

void ShowGiftDialog(std::string giftsPlace, GiftDialog::GiftType giftType,
                    std::function<void(bool)> callbackFinish = {}, std::string nameNotification = {});

}  // namespace morvane::dialogs
