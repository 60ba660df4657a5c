/*
 * Keeps a level's pizza as two numbers, the count of found words and a seed, and rebuilds the rest
 * from them. SetPizza seeds the random source, lets the formula draw from it and only then calls
 * the view, because the view goes on drawing places from the same source. NextOpen raises the
 * count and passes its callback to the view, or calls it directly when there is no view.
 */
#include "mechanics/pizza/pizza.h"

#include <charconv>

#include "engine/util/clock.h"
#include "mechanics/pizza/pizza_view.h"

namespace morvane::mechanics {

namespace {

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The check on `end` refuses trailing characters, so "3x" gives none rather than 3.
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

int SeedFromClock() {
  const int64_t seconds = (Clock::Now() - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
  return static_cast<int>(static_cast<uint32_t>(seconds));
}

}  // namespace

Pizza::Pizza(PizzaView* view) : _pizzaView(view) {}

std::optional<Pizza::Stored> Pizza::Parse(std::string_view text) {
  const size_t separator = text.find(';');
  if (separator == std::string_view::npos) return std::nullopt;
  const auto count = ParseInt(text.substr(0, separator));
  const auto seed = ParseInt(text.substr(separator + 1));
  // A negative seed passes, as SeedFromClock can wrap into one and it has to read back unchanged.
  if (!count || !seed || *count < 0) return std::nullopt;
  return Stored{*count, *seed};
}

void Pizza::SetPizza(std::string_view stored, int countWords) {
  const std::optional<Stored> read = Parse(stored);
  if (read) {
    _countOpen = read->countOpen;
    _seed = read->seed;
  } else {
    // A text that this class did not write starts afresh rather than showing toppings that were never earned.
    if (!stored.empty()) _countOpen = 0;
    _seed = SeedFromClock();
  }
  _random = PizzaRandom(_seed);
  _formula.NumberInitialization(_random, countWords);
  if (!_pizzaView) return;
  _pizzaView->CreatePizza(*this);
  _pizzaView->UpdatePizza(false, read.has_value(), {});
}

void Pizza::NextOpen(bool isSuccessGame, Action finish) {
  ++_countOpen;
  if (_pizzaView) {
    _pizzaView->UpdatePizza(isSuccessGame, false, std::move(finish));
  } else if (finish) {
    finish();
  }
}

std::string Pizza::ToString() const { return std::to_string(_countOpen) + ";" + std::to_string(_seed); }

void Pizza::Clear() {
  _countOpen = 0;
  if (_pizzaView) _pizzaView->Clear();
}

}  // namespace morvane::mechanics
