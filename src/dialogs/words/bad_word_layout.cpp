/*
 * Builds the report window and stores the controls that the dialog later reads or switches. One
 * index ties each row together: it picks the text key, the check mark and the type that is sent.
 * The rows lead to SwitchToggle and the send button to ComplaintAboutBadWord.
 */
#include "dialogs/words/bad_word_dialog.h"
#include "ui/window.h"

namespace morvane::dialogs {
namespace {

// In the same order as kBadWordTypes, since a row's index is also the index of the type sent for
// it.
constexpr std::array<const char*, BadWordDialog::kBadWordTypes.size()> kReasonKeys{
    "bad_word_reason_not_a_word", "bad_word_reason_offensive", "bad_word_reason_misspelled", "bad_word_reason_other"};
constexpr float kReasonHeight = 66;
constexpr float kBoxSize = 48;

}  // namespace

void BadWordDialog::Layout(ui::Window& window) {
  window.Frame({.title = "dialog_ok", .height = 720, .onClose = [this] { Close(false); }});
  title = window.title;
  window.Label({.name = "Question", .text = "bad_word_question", .at = ui::TopBand(56, 6, 12)});
  ui::Box reasons = window.Column({.name = "Reasons", .at = ui::Top(210), .size = {440, 0}, .spacing = 4});
  // Four rows of 66 with three gaps of 4 take 276 of the window's 720.
  for (size_t index = 0; index < kReasonKeys.size(); ++index) {
    // The index is captured by value, because the loop variable is gone by the time of a click.
    ui::Button& reason = reasons.BareButton({.name = "Reason", .size = {440, kReasonHeight}, .onClick = [this, index] {
                                               SwitchToggle(static_cast<int>(index));
                                             }});
    ui::Box face(reason.Face());
    ui::Box box = face.Inset({.name = "Box", .at = ui::Left(kBoxSize / 2), .size = {kBoxSize, kBoxSize}});
    togglesImg[index] =
        box.Image({.name = "Check", .sprite = "ui/icon_check", .size = {36, 36}, .color = ui::Basil.dark}).GetNode();
    face.Label({.name = "Text",
                .text = kReasonKeys[index],
                .style = ui::Body.Sized(26).Aligned(Align::Left),
                .at = ui::Fill({kBoxSize + ui::kGap, 0, 0, 0})});
  }
  commentField = &window.Field({.name = "Comment",
                                .placeholder = "bad_word_comment",
                                .maxLength = 200,
                                .at = ui::Bottom(170),
                                .size = {460, 72}});
  complaintButton = &window.PrimaryButton({.text = "bad_word_send", .onClick = [this] { ComplaintAboutBadWord(); }});
}

}  // namespace morvane::dialogs
