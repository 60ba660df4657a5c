/*
 * Keeps the list of publisher profiles and loads one into a player as remote values. A name, from
 * the environment or a test's fallback, is looked up in the list, and UseProfile then reads the
 * JSON file of that name.
 */
#include "support/profiles.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace morvane::test {

const std::vector<Profile>& Profiles() {
  // The list is static, so the references that the lookups hand out stay valid.
  static const std::vector<Profile> profiles{{"adverts"}, {"adverts_before"}, {"early"}, {"offline", true}, {"online"}};
  return profiles;
}

std::vector<Profile> ProfilesForShortRandomRuns() { return Profiles(); }

const Profile& ProfileNamed(std::string_view name) {
  for (const Profile& profile : Profiles()) {
    if (profile.name == name) return profile;
  }
  throw std::invalid_argument("there is no publisher profile " + std::string(name));
}

const Profile& AskedProfile(std::string_view fallback) {
  const char* asked = std::getenv("MORVANE_PROFILE");
  // An empty variable counts as unset, while an unknown name throws in ProfileNamed.
  return ProfileNamed(asked && *asked ? asked : fallback);
}

void UseProfile(Player& player, const Profile& profile) {
  std::ifstream file(std::string(MORVANE_PROFILES) + "/" + profile.name + ".json");
  if (!file) throw std::runtime_error("the profile " + profile.name + " cannot be read");
  std::stringstream text;
  text << file.rdbuf();
  const Json values = Json::Parse(text.str());
  if (!values.IsObject()) throw std::runtime_error("the profile " + profile.name + " is not an object");
  for (Json::Member& member : values.Members()) player.SetRemote(member.first, std::move(member.second));
  player.launch.offline = profile.offline;
}

}  // namespace morvane::test
