#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace morvane {
class Label;
}

namespace morvane::presentation {

// The banner that slides down from the top with a short message, and back up after a while that grows with the
// length of the text. A new message replaces the one on show at once.
class InfoHeader : public Component {
 public:
  enum class InfoType { NotInternet = 0, NotAvailableAds = 1, InfoCollections = 2 };

  // An advertisement could not be shown: says whether the network is missing or the advertisement.
  void Show(std::string_view placement);
  void Show(InfoType infoType, std::string_view placement);
  void Show(std::string_view infoMessage, std::string_view placement, float extraDelay = 0);
  void ShowMessage(std::string_view tutorialKey, float extraDelay = 0);
  // Shows the banner for `interval` seconds and then 0.9 more before it leaves.
  void ShowAnimation(float interval);
  // Leaves `atPosition` seconds into the banner's timeline. Nothing without a banner.
  void Hide(float atPosition);

  bool IsShowing() const;
  // Leaves at once, unless it is leaving already.
  void HideMoment();
  const Label& BodyText() const { return *bodyText; }

  float symbolInterval = 0.05f;

 private:
  void OnCreate() override;
  void OnPause(bool paused) override;

  Ref<Node> banner;
  Ref<Label> bodyText;
  float positionDefaultY = 0;
  float height = 0;
  std::optional<Timeline> sequence;
  float _leavesAt = 0;
};

}  // namespace morvane::presentation
