/*
 * Splits a price text by one test of what belongs to a number: one method drops those characters,
 * the other keeps only them and parses the result.
 */
#include "frame/util/currency_converter.h"

#include "engine/util/strings.h"

namespace morvane::frame {
namespace {

bool IsOfNumber(char c) { return (c >= '0' && c <= '9') || c == '.' || c == ','; }

}  // namespace

std::string CurrencyConverter::GetCurrencySymbols(std::string_view price) {
  std::string symbols(price);
  std::erase_if(symbols, [](char c) { return IsOfNumber(c) || c == ' '; });
  return symbols;
}

std::optional<float> CurrencyConverter::TryParse(std::string_view price) {
  // Commas become points before the filter runs, so "4,99 €" is parsed as "4.99".
  std::string number = strings::Replace(price, ",", ".");
  std::erase_if(number, std::not_fn(IsOfNumber));
  return strings::ParseFloat(number);
}

}  // namespace morvane::frame
