#pragma once

#include <concepts>

#include "engine/core/event.h"
#include "frame/storage/storage.h"

namespace morvane::frame {

// One stored setting that can be watched. It stays absent from the store until it is first set.
template <class T>
class ValueData {
 public:
  explicit ValueData(std::string_view key, T defaultValue = {}) : _key(key), _defaultValue(std::move(defaultValue)) {}

  T Value() const { return Storage::Read(_key, _defaultValue); }
  // For a count that can only lie from `min` to `max`: see Storage::ReadWithin.
  T ValueWithin(T min, T max, T otherwise) const
    requires std::same_as<T, int>
  {
    return Storage::ReadWithin(_key, min, max, otherwise);
  }
  bool HasKey() const { return Storage::HasKey(_key); }

  void SetValue(const T& value) {
    const T old = Value();
    Storage::Write(_key, value);
    ChangeValueEvent.Raise(old, value);
  }

  // The old and the new value, at every set, also when they are equal.
  Event<T, T> ChangeValueEvent;

 private:
  std::string_view _key;
  T _defaultValue;
};

// The features' settings, with their keys and defaults. The keys are the saved format and stay as they are.
struct LocaleDataBase {
  // Reports that are sent once.
  ValueData<bool> SevenPassedLevels{"ldb_seven_passed_levels"};
  ValueData<bool> HundredPassedLevels{"ldb_hundred_passed_levels"};
  ValueData<bool> OneShowedRewardedVideo{"ldb_one_showed_rewarded_video"};

  // Daily orders.
  ValueData<std::string> DailyLevelData{"ldb_daily_level_data"};
  ValueData<int> StarsDailyLevelData{"ldb_stars_daily_level_data", -1};
  ValueData<bool> FirstStepShowVisitorDailyLevelData{"ldb_first_step_show_visitor_daily_level_data"};
  ValueData<int> LastVisitorData{"ldb_last_visitor_data", -1};
  ValueData<int> CompletedDailyLevelsCount{"ldb_completed_daily_levels_count"};
  ValueData<bool> IsEnteredCurrentDailyOrder{"ldb_is_entered_current_daily_order"};
  ValueData<bool> IsOpenedSuggestInCurrentDailyOrder{"ldb_is_opened_suggest_in_current_daily_order"};
  ValueData<bool> IsFailedLastPartOfDailyOrder{"ldb_is_failed_last_part_of_daily_order"};
  ValueData<bool> IsDailyOrderRewardCollected{"ldb_is_daily_order_reward_collected"};

  // Advertisements shown.
  ValueData<int> CountInterstitialData{"ldb_count_interstitial_data"};
  ValueData<int> CountRewardedData{"ldb_count_rewarded_data"};
  ValueData<int> CountBannerData{"ldb_count_banner_data"};

  // How many other players are said to have come this far, and the level for which that was worked out.
  ValueData<float> PercentageOfGamersMainLevels{"ldb_percentage_of_gamers_main_levels"};
  ValueData<int> IndexPercentageOfGamersMainLevels{"ldb_index_percentage_of_gamers_main_levels", -1};
  ValueData<int> NumberOfGamersGrandTourLevels{"ldb_number_of_gamers_grand_tour_levels", -1};
  ValueData<int> IndexNumberOfGamersGrandTourLevels{"ldb_index_number_of_gamers_grand_tour_levels", -1};
  ValueData<int64_t> DateTimeLastShowGamersGrandTourLevels{"ldb_date_time_last_show_gamers_grand_tour_levels"};
  ValueData<bool> IsActivateGeneratePlayersGrandTourLevels{"is_activate_generate_players_grand_tour_Levels"};

  // The piggy bank.
  ValueData<std::string> PiggyBankProgressElement{"ldb_piggy_bank_progress_element"};
  ValueData<int> LastPiggyBankCoins{"PiggyBankData"};
  ValueData<int> CurrentPiggyBankCoins{"ldb_current_piggy_bank_coins"};
  ValueData<DateTime> RefreshTimePiggyBank{"ldb_refresh_time_piggy_bank"};
  ValueData<bool> PiggyBankActivityTimer{"ldb_piggy_bank_activity_timer"};
  ValueData<int> PiggyBankMechanicActivationVia{"ldb_piggy_bank_mechanic_activation_via", -1};
  ValueData<bool> PiggyBankActivity{"ldb_piggy_bank_activity"};
  ValueData<int> PiggyBankHideGratuityLvl{"ldb_piggy_bank_hide_gratuity_lvl", -1};
  ValueData<bool> PiggyBankFinalTutorial{"ldb_piggy_bank_final_tutorial", true};

  // Gifts, notifications, decorations and the rest.
  ValueData<std::string> LocaleNotifications{"ldb_locale_notifications"};
  ValueData<bool> ReceivedWelcomeGift{"ldb_received_welcome_gift"};
  ValueData<int> DecorationWordInterval{"ldb_decoration_word_interval"};
  ValueData<int> DecorationElementIndexActivate{"ldb_decoration_element_index_activate"};
  ValueData<int> CollectionPicturesAmount{"ldb_collection_pictures_amount"};
  ValueData<bool> TrainTutorial{"ldb_train_tutorial", true};
  ValueData<int> LastLevelWelcomeScreen{"ldb_last_level_welcome_screen"};

  // The test panel's switches.
  ValueData<bool> TestLevelCustomizationElementsVisibility{"ldb_test_level_customization_elements_visibility", true};
  ValueData<bool> TestBaseHintLogicEnabled{"ldb_test_base_hint_logic_enabled"};
  ValueData<bool> TestEndlessComboEnabled{"ldb_test_endless_combo_enabled"};
  ValueData<bool> TestComplicatedLevelHintEnabled{"ldb_test_complicated_level_hint_enabled"};
  ValueData<bool> TestOverrideGiftParamsEnabled{"ldb_test_override_gift_params_enabled"};
  ValueData<std::string> TestGiftBoxValues{"ldb_test_gift_box_values"};
  ValueData<int> TestLevelRateProbability{"ldb_test_level_rate_probability"};
  ValueData<bool> VisibleColliderLetterTest{"ldb_visible_collider_letter_test"};
};

}  // namespace morvane::frame
