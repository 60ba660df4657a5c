/*
 * Carries remote parameters from the client to the shells and to storage. The constructor restores
 * stored texts, then each Synchronization runs one cycle: fetch, parse on a worker, commit and
 * store on the main loop, raise the event. Parsing and committing are separate steps, so a failed
 * download can stop the cycle before any shell changes its value.
 */
#include "remote/config/remote_configs_manager.h"

#include "engine/io/http.h"
#include "engine/task/worker.h"
#include "frame/settings/build_settings.h"
#include "frame/storage/prefs.h"
#include "platform/remote_config/remote_config_client.h"

namespace morvane::remote {
namespace {

using frame::Storage;

bool IsAddressOfDocument(const ShellRemoteConfig& shell, std::string_view text) {
  // A parameter of another type may hold an address as plain text, and is then parsed as it
  // stands.
  return shell.ShellType() == ShellType::Json && ShellRemoteConfig::IsUrl(text);
}

std::string DownloadDocument(const std::string& url) {
  http::Response response = http::GetBlocking(url);
  if (!response.Ok()) throw std::runtime_error(response.error);
  return std::move(response.body);
}

}  // namespace

RemoteConfigsManager& Config() {
  // Never destroyed, for a worker may still be parsing when the process ends.
  static RemoteConfigsManager* const manager = new RemoteConfigsManager(DownloadDocument);
  return *manager;
}

RemoteConfigsManager::RemoteConfigsManager(RemoteConfigsHelper::Download download) : _documents(std::move(download)) {
  SetDefaultsValue();
}

void RemoteConfigsManager::SetDefaultsValue() {
  for (ShellRemoteConfig* shell : ShellRemoteConfigs()) {
    if (!Storage::HasKey(shell->NameKey())) continue;
    const std::string stored = Storage::Read(shell->NameKey(), shell->ToString());
    // The document must be loaded before TryParse, which would otherwise get the packaged text
    // from GetJson.
    if (IsAddressOfDocument(*shell, stored)) _documents.LoadFromStorage(shell->NameKey());
    TryParse(*shell, stored);
    shell->UpdateState();
  }
}

bool RemoteConfigsManager::TryParse(ShellRemoteConfig& shell, const std::string& text) {
  if (!IsAddressOfDocument(shell, text)) return shell.TryParse(text);
  return shell.TryParse(text, _documents.GetJson(shell.NameKey()));
}

Subscription RemoteConfigsManager::SubscribeEventUpdateChangeStateValuesEvent(Owner owner, Action callback) {
  // The call comes before the subscription, which moves the callback away.
  if (_isWasThereAtLeastOneSynchronization) Call(callback);
  return UpdateChangeStateValuesEvent.Subscribe(owner, std::move(callback));
}

void RemoteConfigsManager::Synchronization(platform::RemoteConfigClient& client, std::function<bool()> isReady) {
  // Taking the flag and clearing it in one step drops requests made while a cycle runs, including
  // while it waits for `isReady`.
  if (std::exchange(_canSynchronize, false)) Spawn(this, RunCycle(&client, std::move(isReady)));
}

Task<> RemoteConfigsManager::RunCycle(platform::RemoteConfigClient* client, std::function<bool()> isReady) {
  co_await Until(std::move(isReady));
  frame::Prefs& prefs = frame::Prefs::Instance();
  const bool changed = co_await FetchAndActivate(client);
  if (changed || _isUpdateOwed || prefs.IsForceUpdateRcState()) {
    // Owed until the pass is over, for what this fetch activated will not count as new again.
    _isUpdateOwed = true;
    try {
      co_await worker::Await([this, client] { ParseConfigs(*client); });
    } catch (const std::exception& error) {
      log::Warning("The remote configuration waits for the next fetch, as a document did not arrive: {}", error.what());
      // The cycle must open the way for the next one on this exit too. _isUpdateOwed stays true,
      // so that cycle parses even when its fetch brings nothing new.
      _canSynchronize = true;
      co_return;
    }
    co_await UpdateState();
    _isUpdateOwed = false;
    UpdateChangeStateValuesEvent.Raise();
    prefs.SetIsForceUpdateRcState(false);
  }
  _canSynchronize = true;
}

Task<bool> RemoteConfigsManager::FetchAndActivate(platform::RemoteConfigClient* client) {
  // Defaults go to the client once, before the first fetch. A shell restored from storage passes
  // on its restored text here, not its built-in default.
  if (!std::exchange(_isInitDefaultValue, true)) {
    platform::RemoteConfigClient::Values defaults;
    for (const ShellRemoteConfig* shell : ShellRemoteConfigs()) defaults[shell->NameKey()] = shell->ToString();
    client->SetDefaults(std::move(defaults));
  }
  if (!co_await worker::Await([client] { return client->Fetch(); })) co_return false;
  // Set even when Activate then reports no change, since late subscribers are called back after a
  // successful fetch.
  _isWasThereAtLeastOneSynchronization = true;
  co_return client->Activate();
}

void RemoteConfigsManager::ParseConfigs(const platform::RemoteConfigClient& client) {
  const UrlRemoteConfig gate(frame::Settings::kVersionCode);
  for (ShellRemoteConfig* shell : ShellRemoteConfigs()) {
    const std::string text = client.GetValue(shell->NameKey());
    if (IsAddressOfDocument(*shell, text)) {
      // An address already in use, or one meant for a newer build, is skipped before any download.
      if (text == shell->ToString() || !gate.IsAvailableForDownload(text)) continue;
      // A failure throws out of the whole loop, so RunCycle never reaches UpdateState and shells
      // parsed earlier stay uncommitted.
      _documents.LoadJsonIfNeed(shell->NameKey(), text);
    }
    TryParse(*shell, text);
  }
}

Task<> RemoteConfigsManager::UpdateState() {
  for (ShellRemoteConfig* shell : ShellRemoteConfigs()) {
    const std::string& key = shell->NameKey();
    if (!shell->UpdateState()) {
      // This drops a download that did not parse.
      if (shell->ShellType() == ShellType::Json) _documents.LoadFromStorage(key);
      continue;
    }
    Storage::SetString(key, shell->ToString());
    if (IsAddressOfDocument(*shell, shell->ToString())) {
      // A downloaded document may be long, so a frame stores only one.
      _documents.UpdateState(key);
      // Waiting only after both the address and its document are written keeps the pair within one
      // frame. Three new documents spread over three frames.
      co_await NextFrame();
    }
  }
}

}  // namespace morvane::remote
