#pragma once

#include <string_view>

#include "presentation/vfx/fly_settings.h"

namespace morvane::dialogs {

// The kinds of the one message window, and what each of them says.
struct UniversalDialogTypesConfig {
  enum class TypeDialog {
    Video,
    Store,
    Info,
    InviteFriends,
    InSocial,
    InSocialDialog,
    ErrorDialog,
    HintLightningDialog,
    NotVideo,
    NotVideoNotInternet,
    NotAvailableVideo,
    TutorialFoundBonusWord,
    PiggyBank,
  };

  // Keys of texts; a button without a key is not shown.
  struct UniversalDialogValues {
    TypeDialog type;
    std::string_view titleKey;
    std::string_view bodyKey;
    std::string_view keyButtonOne;
    std::string_view keyButtonTwo;
    bool balls = false;
    bool firework = false;
    presentation::FlySettingType flySettingType = presentation::FlySettingType::Dialog;
  };

  static const UniversalDialogValues& GetDialogValues(TypeDialog type);
};

}  // namespace morvane::dialogs
