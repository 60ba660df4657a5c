/*
 * Puts one fuzzed value in force and runs the economy rules over it, discarding their results: a
 * case fails only by crashing, hanging or tripping a sanitizer. AppliedDocument chooses the
 * parameter, sets its test value and calls the five players in turn. Each player fetches its own
 * documents from the shared configuration, so those whose parameter was not chosen run on the
 * values otherwise in force. Removing the test value at the end keeps it from reaching the next
 * input.
 */
#include <limits>

#include "economy/piggy_bank/piggy_bank_settings_data.h"
#include "economy/piggy_bank/piggy_bank_store_item.h"
#include "economy/store/final_dialog_banner_settings.h"
#include "economy/store/store_rules.h"
#include "economy/store/store_settings_data.h"
#include "economy/wheel/choose_random_value.h"
#include "economy/wheel/daily_bonus_settings.h"
#include "economy/wheel/wheel_banner.h"
#include "economy/wheel/wheel_reports.h"
#include "economy/wheel/wheel_rules.h"
#include "engine/util/clock.h"
#include "engine/util/enums.h"
#include "engine/util/random.h"
#include "fuzz/fuzz_target.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/rewarded_ads_documents.h"

// A remote value as a fetch brings it, put in force and then played by the rules that read it: the wheel's draws and
// prices, the store's items and their texts, the piggy bank's steps, the strip's draw and the stand-ins for videos.
// The first line names the parameter (any other line picks one by its first byte), and the rest is its text.
namespace morvane::fuzz {
namespace {

using namespace economy;

void PlayTheWheel() {
  WheelRules::TotalSpinsPerDay();
  WheelRules::AvailableSpins();
  WheelRules::IsAvailableSpin();
  WheelRules::ActualizeAvailableAdsSpins();
  // The list of sectors below points into this document, so it has to be held until the last draw
  // is done.
  const auto settings = kDailyBonusSettings.Data();
  std::vector<const Sector*> sectors;
  for (const Sector& sector : settings->Sectors) {
    sectors.push_back(&sector);
    sector.Probability();
    sector.TranslationIntoCoins(nullptr);
    const StepSector& step = sector.CurrentStepSector();
    IconOf(step.SectorType, step.Amount);
  }
  // A fixed seed makes the same input repeat the same draws.
  Random random(7);
  if (const Sector* won = ChooseRandomValue::ChooseSector(sectors, random)) {
    // The sector is advanced first, so its last step and its reward are read in the state that
    // follows a win.
    won->Increment();
    Sector::GetPriceStepSector(won->LastStepSector());
    economy::DailySpinReportEvent::Send(0, "Spinned", WheelRules::SpinReward(*won, nullptr));
  }
  ChooseRandomValue::ChooseSectors(sectors, random);
  for (const bool isAdsDisabled : {false, true}) {
    // A total of zero or less leaves no range to draw from, so the lookup is then tried with 0.
    const int total = WheelFortuneBannerHelper::TotalWeight(settings->NativeBannerOfferValuesMap, isAdsDisabled);
    WheelFortuneBannerHelper::GetBannerValuesByProbability(settings->NativeBannerOfferValuesMap, isAdsDisabled,
                                                           total > 0 ? random.Range(0, total) : 0);
  }
}

void OpenTheStore() {
  const auto store = kStoreSettings.Data();
  // No one-time offer counts as used and the piggy bank is there, so neither check hides an item
  // and more of them reach the texts below.
  const store_rules::ItemChecks checks{.isOneTimeOfferUsed = [](const StoreItemValues&) { return false; },
                                       .isPiggyBankAvailable = [] { return true; }};
  for (const SectionType type : EnumValues<SectionType>()) {
    for (const StoreItemValues* item : store_rules::VisibleItems(store->Section(type), checks)) {
      store_rules::ReadDailyLimit(item->TimesPerDay, item->TimesPerDay - 1, Clock::Now(), Clock::Now(), 4);
      if (item->View) store_rules::HeadingSkinIndex(item->View->BackgroundColorHex, 6);
      if (!item->Product) continue;
      const StoreItemProduct& product = *item->Product;
      store_rules::OldPrice(product.Price, product.ProfitPercent);
      store_rules::ProfitPercentText(product.ProfitPercent, 190);
      store_rules::RewardedProgressText(product.PriceInt - 1, product.PriceInt);
      for (const BoxValue& value : product.Content) {
        store_rules::AmountText(value, "no ads");
        store_rules::BundleAmountText(value, static_cast<int>(product.Content.size()), "no ads");
      }
    }
  }
}

void FillThePiggyBank() {
  const auto piggy = kPiggyBankSettings.Data();
  // Nothing, a single coin, a middling amount and the largest int, at which careless sums would
  // overflow.
  for (const int coins : {0, 1, 250, std::numeric_limits<int>::max()}) {
    const PiggyBankProgressElement* chosen = piggy->GetCurrentPiggyBankProgressElement(nullptr, false, coins);
    if (!chosen) continue;
    // A copy, because growing the capacity changes the step and the chosen one belongs to the
    // document.
    PiggyBankProgressElement step = *chosen;
    if (step.PiggyBankFreeExpand) step.IncreaseCapacity(step.PiggyBankFreeExpand->FreeExpandCoins);
    // The coins are capped after the expansion, so the limit is the enlarged one.
    PiggyBankStoreProduct(&step, std::min(coins, step.PiggyBankMaxCoins()));
    // The step goes through its saved text and back, and then stands in for the null of the first
    // call, as for a player who already has a piggy bank.
    if (const auto saved = PiggyBankProgressElement::FromSaved(step.ToString())) {
      piggy->GetCurrentPiggyBankProgressElement(&*saved, true, 0);
    }
  }
}

void DrawTheStrip() {
  const auto strip = kFinalDialogBannerSettings.Data();
  const std::vector<BottomAreaEntityType> allowed = EnumValues<BottomAreaEntityType>();
  for (const int level : {0, 10, 1'000'000}) {
    // The draw is a constant 0.5, so the pick depends on the document and the level alone.
    store_rules::PickVariant(*strip, {.allowed = &allowed, .currentLevel = level}, [] { return 0.5f; });
  }
}

void MissTheVideos() {
  const auto fallback = remote::Config().MvRewardedAdsNotAvailableLogic.Data();
  // The sum is thrown away; the call tries whether the document's cool-down can be added to a
  // date.
  Clock::Now().AddSeconds(fallback->NativeAdCoolDown());
  fallback->GetUrls("en");
}

void AppliedDocument(std::string_view bytes) {
  // The first byte is read below, so empty input has to leave here.
  if (bytes.empty()) return;
  const std::vector<remote::ShellRemoteConfig*>& shells = remote::Config().ShellRemoteConfigs();
  const size_t line = bytes.find('\n');
  const std::string_view key = bytes.substr(0, line);
  // The cast gives the same choice whether char is signed or not: with 30 shells, byte 97 picks
  // index 7. A parameter named in full overrides it in the loop.
  remote::ShellRemoteConfig* shell = shells[static_cast<uint8_t>(bytes[0]) % shells.size()];
  for (remote::ShellRemoteConfig* named : shells) {
    if (named->NameKey() == key) shell = named;
  }
  try {
    // Without a line break, line is npos and line + 1 would wrap to 0, handing over the whole
    // input as the text; hence the empty view.
    shell->SetTestValue(line == bytes.npos ? std::string_view() : bytes.substr(line + 1));
  } catch (const std::exception&) {
    // Refusing a value by an exception is a proper outcome, and the rules are not played.
    return;
  }
  PlayTheWheel();
  OpenTheStore();
  FillThePiggyBank();
  DrawTheStrip();
  MissTheVideos();
  shell->RemoveTestValue();
}

}  // namespace
}  // namespace morvane::fuzz

MORVANE_FUZZ_TARGET("applied_document", morvane::fuzz::AppliedDocument)
