/*
 * Collects the documents and switches that features register, and later finds their shells by
 * index. Registration stores a key and a maker, and each set of remote values calls the makers to
 * get shells of its own.
 */
#include "remote/config/feature_document.h"

#include <stdexcept>

#include "remote/config/remote_configs_manager.h"

namespace morvane::remote::detail {
namespace {

// Built on first use, so constants in different source files can register in whatever order they
// are initialized.
std::vector<FeatureDocumentEntry>& Entries() {
  static std::vector<FeatureDocumentEntry> entries;
  return entries;
}

}  // namespace

const std::vector<FeatureDocumentEntry>& FeatureDocumentEntries() { return Entries(); }

size_t RegisterFeatureDocument(std::string key, JsonShellRemoteConfig::Factory makeDocument) {
  Entries().push_back({std::move(key), [makeDocument](const std::string& name) -> std::unique_ptr<ShellRemoteConfig> {
                         auto shell = std::make_unique<DataShellRemoteConfig<BaseDataRemoteConfig>>();
                         shell->Define(name, makeDocument);
                         return shell;
                       }});
  // The first registration gets 0, the next 1. Entries are only appended, so an index stays good.
  return Entries().size() - 1;
}

size_t RegisterFeatureSwitch(std::string key, bool defaultValue) {
  Entries().push_back({std::move(key), [defaultValue](const std::string& name) -> std::unique_ptr<ShellRemoteConfig> {
                         auto shell = std::make_unique<BoolShellRemoteConfig>();
                         shell->Define(name, defaultValue);
                         return shell;
                       }});
  return Entries().size() - 1;
}

ShellRemoteConfig& FeatureShell(const RemoteValues* values, size_t index) {
  const RemoteValues& in = values ? *values : Config();
  // Only a set of remote values made while the constants are still being made could lack a document.
  if (index >= in.FeatureShells().size()) throw std::logic_error("A feature's document was registered too late.");
  return *in.FeatureShells()[index];
}

}  // namespace morvane::remote::detail
