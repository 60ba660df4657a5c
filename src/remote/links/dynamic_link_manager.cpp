/*
 * Takes the link that opened the game, deciphers the grant in its query and pays it out. A link
 * passes through decoding, deciphering and JSON parsing, then through checks of the player and of
 * earlier use, before the levels are raised. Only then is the grant marked as used and the goods
 * added, followed by the report and the event. A failed check ends the work with false, and a
 * thrown error is caught at the outer call and logged.
 */
#include "remote/links/dynamic_link_manager.h"

#include "analytics/reports/link_reports.h"
#include "analytics/reports/resource_type.h"
#include "economy/boxes/receptions_view.h"
#include "engine/core/log.h"
#include "engine/host/device.h"
#include "engine/io/json.h"
#include "engine/task/waits.h"
#include "engine/util/crypto.h"
#include "engine/util/enums.h"
#include "engine/util/strings.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/data_encrypt.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/world/countries.h"
#include "mechanics/book/book_manager.h"
#include "mechanics/ranks/skill_points_logic_mechanic.h"
#include "meta/kitchen/kitchen_controller.h"
#include "platform/services.h"
#include "presentation/vfx/vfx_manager.h"
#include "remote/backend/backend_manager.h"

namespace morvane::remote {
namespace {

// "?link=" comes before the grant.
constexpr size_t kQueryPrefix = 6;

// The list is a function-local static, built at first use, so that features may register during
// static initialization, whatever the order in which their files are initialized. It is shared by
// the whole program and belongs to no manager instance.
std::vector<std::pair<std::string, std::function<void(const Json&)>>>& GrantHandlers() {
  static std::vector<std::pair<std::string, std::function<void(const Json&)>>> handlers;
  return handlers;
}

// A form value: "+" is a blank, and "%xx" a byte.
std::string FormDecode(std::string_view text) { return strings::PercentDecode(strings::Replace(text, "+", " ")); }

// Gives nothing when the settings lack a password or hold a salt that is not valid hex. Both cases
// are logged, which tells a wrong setup from a bad link.
std::optional<std::string> Decipher(std::string_view text) {
  const platform::PublisherSettings& settings = platform::Settings();
  if (settings.deepLinkPassword.empty()) {
    log::Warning("A deep link was refused: no deep-link password is set.");
    return std::nullopt;
  }
  const std::optional<std::string> salt = crypto::FromHex(settings.deepLinkSalt);
  if (!salt) {
    log::Warning("A deep link was refused: the deep-link salt is not 16 hex digits.");
    return std::nullopt;
  }
  return frame::DataEncrypt::Decrypt(text, settings.deepLinkPassword, *salt);
}

// Raises the levels of the grant's list in order. A bad entry ends the grant there.
bool RaiseLevels(const Json& levels) {
  frame::Prefs& prefs = frame::Prefs::Instance();
  for (const Json& entry : levels) {
    // The grant counts levels from 1 and the stored level from 0, so "number_level" 5 becomes 4. A
    // number of 0 becomes -1 and is refused below.
    const int level = entry["number_level"].Int() - 1;
    const auto language = ParseEnum<frame::Language>(entry["language"].Text());
    if (level < 0 || !language) return false;
    // Levels only go up: a player already at 7 keeps it when the grant says 4.
    if (prefs.GetCurrentLevel(*language) < level) prefs.SetCurrentLevel(*language, level);
  }
  if (levels.Size() > 0) {
    if (auto* kitchen = meta::KitchenController::Loaded()) {
      frame::Countries::Instance().UpdateLevels(true);
      kitchen->UpdateStateView();
    }
  }
  return true;
}

// Amounts of zero or less are skipped, so a grant can only add coins, hints, spins and words,
// never take them away. An exception from any step, a feature's handler included, leaves the goods
// after it unpaid.
void AddGoods(const Json& grant) {
  frame::LocaleData& live = frame::GameSettings::Instance().LocaleData;
  if (const int coins = grant["amount_coins"].Int(); coins > 0) {
    live.CoinsData.ChangeValue(analytics::ResourceType::DynamicLinkCoins, coins);
  }
  if (const int points = grant["skill_points"].Int(); points > 0) {
    live.SkillPointsData.SetAllAmount(points);
    if (auto* mechanic = frame::Services().Find<mechanics::SkillPointsLogicMechanic>()) mechanic->UpdateState();
  }
  // Works one way: a false value does not switch ads back on.
  if (grant["disable_ads"].Bool() && live.ActivityAdsData.ActivityAds()) live.ActivityAdsData.SetActivityAds(false);
  // Handlers run in the order of their registration, and two under the same key both run.
  for (const auto& [key, handler] : GrantHandlers()) {
    if (grant.Has(key)) handler(grant[key]);
  }

  // Set by the four counters below, so that their display is refreshed once at the end, and not at
  // all when none of them changed.
  bool boosters = false;
  const auto add = [&boosters](frame::AmountData& counter, int count) {
    if (count <= 0) return;
    counter.AddAmount(count);
    boosters = true;
  };
  add(live.HintLightningData, grant["hint_lightning"].Int());
  add(live.HintPointerData, grant["hint_pointer"].Int());
  add(live.HintLetterData, grant["hint"].Int());
  add(live.AvailableFreeSpinsData, grant["spins"].Int());
  if (const int words = grant["extra_words"].Int(); words > 0) {
    frame::Prefs& prefs = frame::Prefs::Instance();
    // A negative stored count is taken as 0, so that the player gets the full grant: -1 stored and
    // 5 granted give 5, not 4.
    prefs.SetCountBonusWords(std::max(0, prefs.CountBonusWords()) + words);
    mechanics::BookManager::Instance().UpdateChangeCountBonusWords(false);
  }
  if (auto* vfx = frame::Services().Find<presentation::VfxManager>(); vfx && boosters) {
    vfx->ReceptionsView().RefreshValuesView(false);
  }
}

}  // namespace

void DynamicLinkManager::Synchronization() {
  if (std::exchange(_isSynchronizing, true)) return;
  Spawn(this, SynchronizationIsActivityBackend());
}

Task<> DynamicLinkManager::SynchronizationIsActivityBackend() {
  // Both conditions must hold at once. The launch link is read only afterwards, and an empty one
  // means that no link opened the game.
  co_await Until(
      [] { return BackendManager::Instance().IsActivityBackend() && Instance()._isActivateDynamicLinkReceived; });
  if (const std::string link = device::LaunchLink(); !link.empty()) Instance().OnDynamicLink(link);
}

// A link without "?" yields an empty query, which is refused as too short. The link is forgotten
// whether or not its grant was applied.
void DynamicLinkManager::OnDynamicLink(std::string_view link) {
  const size_t query = link.find('?');
  ApplyData(query == link.npos ? std::string_view() : link.substr(query));
  RemoveDynamicLinkData();
}

void DynamicLinkManager::AddGrantHandler(std::string key, std::function<void(const Json& value)> handler) {
  GrantHandlers().emplace_back(std::move(key), std::move(handler));
}

void DynamicLinkManager::RemoveDynamicLinkData() { device::ForgetLaunchLink(); }

bool DynamicLinkManager::ApplyData(std::string_view query) {
  try {
    return Apply(query);
  } catch (const std::exception& error) {
    log::Warning("A deep link's grant stopped partway: {}", error.what());
    return false;
  }
}

bool DynamicLinkManager::Apply(std::string_view query) {
  if (query.size() < kQueryPrefix) return false;
  // Blanks are put in for "+" before the percent codes are resolved, so an encoded plus survives:
  // "a%2Bb+c" becomes "a+b c". The other order would turn that plus into a blank and spoil the
  // enciphered text.
  const std::optional<std::string> plain = Decipher(FormDecode(query.substr(kQueryPrefix)));
  if (!plain) return false;
  const std::optional<Json> grant = Json::TryParse(*plain);
  if (!grant || !grant->IsObject()) return false;

  const frame::Prefs& prefs = frame::Prefs::Instance();
  // Checked before anything is changed or marked, so opening a link meant for another player has
  // no effect here.
  if ((*grant)["player_unique_guid"].Text() != prefs.UniqueIdPlayer()) return false;
  const std::string guid = (*grant)["guid"].Text();
  frame::UsedDeepLinkData& used = frame::GameSettings::Instance().LocaleData.UsedDeepLinkData;
  if (used.AlreadyUsedDeepLink(guid)) return false;
  if (!RaiseLevels((*grant)["levels"])) return false;
  // From here on the grant is spent, so that goods paid before a failure are never paid again.
  used.UseDeepLink(guid);
  AddGoods(*grant);

  // Reached only when all goods went in without an exception, so listeners of the event find them
  // already added.
  analytics::DeepLinkReportEvent::Send(guid);
  EventDynamicLinkApply.Raise();
  return true;
}

}  // namespace morvane::remote
