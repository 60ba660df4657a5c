#pragma once

#include <array>
#include <string>

namespace morvane::frame {

enum class Language { En, De, Fr, Es, Pt, Ru, It };

inline constexpr std::array kLanguages{Language::En, Language::De, Language::Fr, Language::Es,
                                       Language::Pt, Language::Ru, Language::It};

// "En", "De"…: the name in every key and resource path. The way back is `ParseEnum<Language>`.
std::string ToString(Language language);

}  // namespace morvane::frame
