#include "frame/localization/language.h"
#include "fuzz/fuzz_target.h"
#include "remote/cloud/game_state.h"

// A snapshot from the cloud, in any of its layouts. One that is valid must read back the same once written.
namespace morvane::fuzz {
namespace {

void CloudSnapshot(std::string_view bytes) {
  const remote::GameState cloud(bytes);
  remote::GameState::FixDataIfNeed(bytes);
  if (!cloud.IsValid()) return;
  const remote::GameState again(cloud.GetParametersString());
  if (!again.IsValid() || again.GetParametersString() != cloud.GetParametersString()) __builtin_trap();
  for (frame::Language language : frame::kLanguages) cloud.GetLevelLanguage(language);
  remote::GameState local;
  local.IsOpenChoiceGameStateDialog(cloud);
}

}  // namespace
}  // namespace morvane::fuzz

MORVANE_FUZZ_TARGET("cloud_snapshot", morvane::fuzz::CloudSnapshot)
