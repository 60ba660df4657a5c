#pragma once

#include <array>
#include <string_view>

// Where gifts are handed out: the keys of the gift list. Documents may name further places of their own.
namespace morvane::economy::GiftsPlace {

// For every place that has no list of its own.
inline constexpr std::string_view Standard = "standard";
inline constexpr std::string_view WelcomeGift = "welcome_gift";
inline constexpr std::string_view ReturnGift = "return_gift";
inline constexpr std::string_view CityFinalDialog = "city_final_dialog";
inline constexpr std::string_view WheelOfFortune = "wheel_of_fortune";
inline constexpr std::string_view NewSkillStatus = "new_skill_status";
inline constexpr std::string_view Butterfly = "butterfly";
inline constexpr std::string_view EventFirstGift = "event_first_gift";
inline constexpr std::string_view EventFinalGift = "event_final_gift";
// From the smallest order to the largest.
inline constexpr std::array<std::string_view, 6> DailyOrderTiers{
    "daily_order_tier_1", "daily_order_tier_2", "daily_order_tier_3",
    "daily_order_tier_4", "daily_order_tier_5", "daily_order_tier_6",
};

}  // namespace morvane::economy::GiftsPlace
