/*
 * Builds the spend confirmation once: a chef, a picture, the question and two answers, whose texts
 * and picture ReInit sets at each opening.
 */
#include "dialogs/offers/agree_buy_dialog.h"
#include "ui/window.h"

namespace morvane::dialogs {
namespace {

constexpr float kHeight = 560;
constexpr float kPictureTop = 96;
constexpr float kPictureSize = 128;
constexpr Vec2 kAnswerSize{236, 88};

}  // namespace

void AgreeBuyDialog::Layout(ui::Window& window) {
  // The balance stays in sight while the player decides.
  isCoinsViewOnTop = true;
  window.Rig({.name = "Chef", .rig = "chef", .at = ui::Center(0, 330), .size = {0, 230}});
  // The frame gets no close handler here, so the window's own controls for leaving are the two
  // answers.
  window.Frame({.title = "agree_dialog_title", .height = kHeight, .y = -60});

  ui::Box picture = window.Group({.name = "Picture", .at = ui::Top(kPictureTop), .size = Vec2(kPictureSize)});
  // The rays reach past the picture's box: 128 * 2.2 = 281.6 across.
  picture.Rays({.name = "Rays", .at = ui::Center(), .size = Vec2(kPictureSize * 2.2f)});
  // Both pictures share one box, and SetImage shows at most one of them. The slots follow the
  // Picture enum, whose numbers callers pass as ImageIndex.
  images[WaitingTime] =
      picture.Image({.name = "WaitingTime", .sprite = "kitchen/icon_timer", .at = ui::Fill(8)}).GetNode();
  images[Star] = picture.Image({.name = "Star", .sprite = "prizes/star", .at = ui::Fill()}).GetNode();

  consentText = &window.Label({.name = "Consent", .style = ui::Body, .at = ui::TopBand(120, 184, 12)});

  ui::Box answers = window.Row({.name = "Answers", .at = ui::Bottom(kAnswerSize.y / 2 + ui::kGap), .spacing = 20});
  // Only the labels are kept, since the buttons stay as they are while their words change with the
  // settings.
  rejectBtnText = answers.Button({.name = "Close", .size = kAnswerSize, .onClick = [this] { OnReject(); }}).label;
  agreeBtnText =
      answers.PrimaryButton({.size = kAnswerSize, .at = ui::Center(), .onClick = [this] { OnAgree(); }}).label;
}

}  // namespace morvane::dialogs
