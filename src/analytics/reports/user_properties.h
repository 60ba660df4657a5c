#pragma once

#include <string>

#include "engine/core/action.h"

namespace morvane {
class Json;
}

// The player's profile as the backends see it. A sender without arguments reads its value as it is called.
namespace morvane::analytics {

// clang-format off
// Progress and stocks.
struct RupLevelUserProperty { static void Send(); };
struct RupCoinsUserProperty { static void Send(); };
struct HintUserProperty { static void Send(); };
struct HintLightningUserProperty { static void Send(); };
struct HintPointerUserProperty { static void Send(); };
struct SpinsUserProperty { static void Send(); };
struct ExtraWordsUserProperty { static void Send(); };
struct SkillPointsTotalAmountUserProperty { static void Send(int amount); };
struct CollectionPicturesUserProperty { static void Send(int amount); };
struct DailyCompleteLevelsUserProperty { static void Send(); };

// Habits and settings.
struct RupDaysUserProperty { static void Send(); };
struct SessionUserProperties { static void Send(); };
struct RupMusicUserProperty { static void Send(); };
struct RupSoundUserProperty { static void Send(); };
struct RupLangUserProperty { static void Send(); };

// Purchases and advertising.
struct RupPremiumUserProperty { static void Send(); };
struct RupPurchaserTypeUserProperty { static void Send(); };
struct RupPurchasesCountUserPropertyDelta { static void Send(int count); };
struct RupPurchasesAmountUserPropertyDelta { static void Send(int price); };
struct RupSawRewardedVideoUserPropertyDelta { static void Send(); };
struct AdMediationKeywordsUserProperty { static void Send(const std::string& keywords); };

// Who the player is.
struct UniqueIdPlayerUserProperty { static void Send(); };
struct PlayServicesUserProperty { static void Send(bool signedIn); };
// clang-format on

struct RupSocialNetworkAndSocialIdUserProperty {
  // The user's id is empty when nobody is logged in.
  static void Send(const std::string& networkCode, const std::string& userId);
};

struct ProfileAnalyticsDeviceIdUserProperty {
  // Calls back once the events backend and the crash reporter have the id.
  static void Send(const std::string& id, Action callback);
};

// Where the install came from. Both do nothing once that is known.
struct RupConversionDataUserProperty {
  static void SendFirstInit();
  static void Send(const Json& conversionData);
};

}  // namespace morvane::analytics
