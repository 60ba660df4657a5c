#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "remote/config/shell_remote_config.h"

namespace morvane::remote {

class RemoteValues;

namespace detail {
struct FeatureDocumentEntry {
  std::string key;
  // Makes the shell with its key and its default.
  std::function<std::unique_ptr<ShellRemoteConfig>(const std::string& key)> makeShell;
};
// In the order of registration.
const std::vector<FeatureDocumentEntry>& FeatureDocumentEntries();
size_t RegisterFeatureDocument(std::string key, JsonShellRemoteConfig::Factory makeDocument);
size_t RegisterFeatureSwitch(std::string key, bool defaultValue);
// Of the game's own remote values when `values` is null.
ShellRemoteConfig& FeatureShell(const RemoteValues* values, size_t index);
}  // namespace detail

// A remote document that belongs to a feature, which defines it in its own folder as a constant:
//
//   const remote::FeatureDocument<MvDailyBonusSettings> kSettings("MvDailyBonusSettings");
//   const int start = kSettings.Data()->DailyBonusParams.StartLevel;
//
// Every set of remote values then holds it after the game's own parameters, under its key: it has its default from
// assets/config/, and is fetched, committed and stored like them. Being constants, all of them are known before the
// first set of remote values is made.
template <class T>
class FeatureDocument {
 public:
  explicit FeatureDocument(std::string key)
      : _index(detail::RegisterFeatureDocument(
            std::move(key), []() -> std::shared_ptr<BaseDataRemoteConfig> { return std::make_shared<T>(); })) {}

  // The game's own document, never null.
  std::shared_ptr<const T> Data() const { return std::static_pointer_cast<const T>(DataShell(nullptr).Data()); }
  // The document of another set of remote values, as a test makes one.
  std::shared_ptr<const T> Data(const RemoteValues& values) const {
    return std::static_pointer_cast<const T>(DataShell(&values).Data());
  }
  // Its shell, to set a test value.
  ShellRemoteConfig& Shell() const { return detail::FeatureShell(nullptr, _index); }
  ShellRemoteConfig& Shell(const RemoteValues& values) const { return detail::FeatureShell(&values, _index); }

 private:
  DataShellRemoteConfig<BaseDataRemoteConfig>& DataShell(const RemoteValues* values) const {
    return static_cast<DataShellRemoteConfig<BaseDataRemoteConfig>&>(detail::FeatureShell(values, _index));
  }

  size_t _index;
};

// A remote switch that belongs to a feature, defined in its folder as a constant like a document:
//
//   const remote::FeatureSwitch kCheatPanel("MvCheatPanel", false);
class FeatureSwitch {
 public:
  FeatureSwitch(std::string key, bool defaultValue)
      : _index(detail::RegisterFeatureSwitch(std::move(key), defaultValue)) {}

  bool Value() const { return Switch(nullptr).Value(); }
  bool Value(const RemoteValues& values) const { return Switch(&values).Value(); }
  ShellRemoteConfig& Shell() const { return detail::FeatureShell(nullptr, _index); }
  ShellRemoteConfig& Shell(const RemoteValues& values) const { return detail::FeatureShell(&values, _index); }

 private:
  BoolShellRemoteConfig& Switch(const RemoteValues* values) const {
    return static_cast<BoolShellRemoteConfig&>(detail::FeatureShell(values, _index));
  }

  size_t _index;
};

}  // namespace morvane::remote
