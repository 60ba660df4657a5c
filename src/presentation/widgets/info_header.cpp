/*
 * Turns a message key into localized text, derives the banner's stay from the length of that text,
 * and runs slide-in, wait and slide-out as one timeline. The Show overloads go through ShowMessage
 * to ShowAnimation, which books the exit through Hide, and then send a report. `sequence` is the
 * state they share: it holds the timeline while the banner is out and is emptied at its end, so
 * Hide and HideMoment do nothing when no banner is there.
 */
#include "presentation/widgets/info_header.h"

#include "analytics/reports/presentation_reports.h"
#include "engine/io/http.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/util/enums.h"
#include "engine/util/strings.h"
#include "frame/device/safe_area_controller.h"
#include "frame/localization/localized.h"
#include "frame/registry/manager_singletons.h"

namespace morvane::presentation {
namespace {

constexpr float kMoveSeconds = 0.3f;
// How long the banner stays beyond the time it takes to read.
constexpr float kStayAfterReading = 0.9f;

std::string_view KeyOf(InfoHeader::InfoType infoType) {
  switch (infoType) {
    case InfoHeader::InfoType::NotInternet: return "info_header_not_internet";
    case InfoHeader::InfoType::NotAvailableAds: return "info_header_not_available_ads";
    case InfoHeader::InfoType::InfoCollections: return "info_header_info_collections";
  }
  return {};
}

// Without a safe area controller, or with a negative offset, the banner comes down no further than
// its default place.
float TopInset() {
  const auto* safeArea = frame::Services().Find<frame::SafeAreaController>();
  return safeArea ? std::max(0.f, safeArea->OffSetTop()) : 0;
}

}  // namespace

void InfoHeader::Show(std::string_view placement) {
  Show(http::IsReachable() ? InfoType::NotAvailableAds : InfoType::NotInternet, placement);
}

void InfoHeader::Show(InfoType infoType, std::string_view placement) {
  ShowMessage(KeyOf(infoType), 0);
  analytics::InfoMessageReportEvent::Send(placement, EnumName(infoType));
}

void InfoHeader::Show(std::string_view infoMessage, std::string_view placement, float extraDelay) {
  // The message is itself a localization key, and the report carries that key rather than the
  // translated text.
  ShowMessage(infoMessage, extraDelay);
  analytics::InfoMessageReportEvent::Send(placement, infoMessage);
}

void InfoHeader::ShowMessage(std::string_view tutorialKey, float extraDelay) {
  const std::string text = tutorialKey.empty() ? "" : frame::Localized::Instance().GetLanguageText(tutorialKey);
  bodyText->SetText(text);
  // Code points are counted, not bytes, so a letter of several bytes adds no extra time. 40
  // letters at 0.05 give 2 seconds, and with the 0.9 added later the exit starts at 2.9.
  ShowAnimation(symbolInterval * static_cast<float>(strings::ToCodePoints(text).size()) + extraDelay);
}

void InfoHeader::ShowAnimation(float interval) {
  const float top = TopInset();
  if (sequence) sequence->Kill();
  // The card hangs from its top edge, so at -14 + 150 = 136 its lower edge, 96 further down, is
  // still 40 above the view.
  banner->SetY(positionDefaultY + height);
  bodyText->GetNode().SetScale(0);
  banner->SetActive(true);

  sequence.emplace(this);
  sequence->Insert(0, tween::MoveY(banner, positionDefaultY - top, kMoveSeconds).SetEase(Ease::OutBack));
  sequence->Insert(0, tween::Scale(bodyText->GetNode(), 1, kMoveSeconds).SetEase(Ease::OutBack));
  Hide(interval + kStayAfterReading);
}

void InfoHeader::Hide(float atPosition) {
  if (!sequence) return;
  sequence->Insert(atPosition, tween::MoveY(banner, positionDefaultY + height, kMoveSeconds).SetEase(Ease::InBack));
  sequence->Insert(atPosition, tween::Scale(bodyText->GetNode(), 0, kMoveSeconds).SetEase(Ease::InBack));
  _leavesAt = atPosition;
  // Appended, so it runs once both exit tweens are over.
  sequence->AppendCallback([this] {
    sequence.reset();
    banner->SetActive(false);
  });
}

bool InfoHeader::IsShowing() const { return sequence && sequence->IsActive(); }

void InfoHeader::HideMoment() {
  if (!IsShowing() || sequence->Elapsed() >= _leavesAt) return;
  sequence->Kill();
  sequence.emplace(this);
  // Position 0 skips the rest of the wait and sets `_leavesAt` to 0, so a further call returns
  // early.
  Hide(0);
}

void InfoHeader::OnPause(bool paused) {
  // Coming back, a message from before is stale; one that is already leaving may finish.
  if (!paused) HideMoment();
}

}  // namespace morvane::presentation
