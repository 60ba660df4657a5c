/*
 * Holds what each kind of message says and which effects go with it, in a constant table indexed
 * by the kind's number.
 */
#include "dialogs/messages/universal_dialog_types.h"

#include <array>
#include <stdexcept>

namespace morvane::dialogs {
namespace {

using enum UniversalDialogTypesConfig::TypeDialog;

// One row for each kind, in the order of the kinds.
constexpr std::array<UniversalDialogTypesConfig::UniversalDialogValues, 13> kDialogTypes{{
    {Video, "universal_video_title", "universal_video_body", "dialog_take", "", true, false},
    {Store, "universal_store_title", "universal_store_body", "dialog_take", "", true, true},
    {Info, "universal_info_title", "universal_info_body", "dialog_ok", "", false, false},
    {InviteFriends, "universal_invite_title", "universal_invite_body", "dialog_take", "", true, false},
    {InSocial, "universal_social_title", "universal_social_body", "dialog_take", "", true, true},
    {InSocialDialog, "universal_social_title", "universal_social_body", "dialog_take", "", true, true},
    {ErrorDialog, "universal_error_title", "universal_error_body", "dialog_ok", "", false, false},
    {HintLightningDialog, "universal_lightning_title", "universal_lightning_body", "dialog_take", "", false, false},
    {NotVideo, "universal_not_video_title", "universal_not_video_body", "dialog_ok", "", false, false},
    {NotVideoNotInternet, "universal_error_title", "universal_not_video_internet_body", "dialog_ok", "", false, false},
    {NotAvailableVideo, "universal_not_video_title", "universal_not_available_video_body", "dialog_ok", "", false,
     false},
    {TutorialFoundBonusWord, "universal_bonus_word_title", "universal_bonus_word_body", "dialog_ok", "", false, false},
    {PiggyBank, "universal_piggy_bank_title", "universal_piggy_bank_body", "dialog_take", "", true, true,
     presentation::FlySettingType::PiggyBank},
}};

}  // namespace

// The reference points into a constant table and stays valid for the whole run.
const UniversalDialogTypesConfig::UniversalDialogValues& UniversalDialogTypesConfig::GetDialogValues(TypeDialog type) {
  // The kind's number is the row's index: Info is 2 and reads the third row. A kind added to the
  // enum without enlarging the array makes at() throw std::out_of_range.
  const auto& row = kDialogTypes.at(static_cast<size_t>(type));
  // Catches rows that were swapped or left out. An array enlarged without its new row ends in a
  // zeroed one, whose type reads as Video and so does not match the kind asked for.
  if (row.type != type) throw std::logic_error("The message kinds are out of order.");
  return row;
}

}  // namespace morvane::dialogs
