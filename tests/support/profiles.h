#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/player.h"

namespace morvane::test {

// A publisher's remote values, kept in support/profiles (whose README says what each is for), and whether the game
// plays it offline.
struct Profile {
  std::string name;
  bool offline = false;
};

// For the names of failed tests.
inline void PrintTo(const Profile& profile, std::ostream* out) { *out << profile.name; }

// Every profile, in the order of the README.
const std::vector<Profile>& Profiles();

// Those that the short runs of the monkey and the kills play.
std::vector<Profile> ProfilesForShortRandomRuns();

// The one named, else the test fails.
const Profile& ProfileNamed(std::string_view name);

// The profile named by MORVANE_PROFILE for the long runs, or else `fallback`.
const Profile& AskedProfile(std::string_view fallback);

// Before the first start: the next fetch of the remote configuration brings the profile's values, and the game starts
// offline if the profile says so.
void UseProfile(Player& player, const Profile& profile);

}  // namespace morvane::test
