#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvane::frame {

// Takes a store's price text, such as "4,99 €", apart.
struct CurrencyConverter {
  // All but the digits, spaces, points and commas.
  static std::string GetCurrencySymbols(std::string_view price);
  // A comma counts as the decimal point, so a price that also groups its thousands gives nothing.
  static std::optional<float> TryParse(std::string_view price);
};

}  // namespace morvane::frame
