#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// A length of time in ticks of 100 ns. It is limited to about 14,000 years either way, so that no stored or
// downloaded number can overflow a sum.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks < -kLimit ? -kLimit : ticks > kLimit ? kLimit : ticks) {}

  static constexpr TimeSpan FromMilliseconds(double count) { return Of(count, kTicksPerMillisecond); }
  static constexpr TimeSpan FromSeconds(double count) { return Of(count, kTicksPerSecond); }
  static constexpr TimeSpan FromMinutes(double count) { return Of(count, kTicksPerMinute); }
  static constexpr TimeSpan FromHours(double count) { return Of(count, kTicksPerHour); }
  static constexpr TimeSpan FromDays(double count) { return Of(count, kTicksPerDay); }

  constexpr int64_t Ticks() const { return _ticks; }

  // The fields of "d.hh:mm:ss"; all are negative in a negative span.
  constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }

  constexpr double TotalDays() const { return In(kTicksPerDay); }
  constexpr double TotalHours() const { return In(kTicksPerHour); }
  constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
  constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
  constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

  constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  static constexpr int64_t kLimit = INT64_MAX / 2;

  static constexpr TimeSpan Of(double count, int64_t unit) {
    const double ticks = count * static_cast<double>(unit);
    if (ticks >= static_cast<double>(kLimit)) return TimeSpan(kLimit);
    if (ticks > static_cast<double>(-kLimit)) return TimeSpan(static_cast<int64_t>(ticks + (ticks < 0 ? -0.5 : 0.5)));
    return TimeSpan(-kLimit);
  }
  constexpr double In(int64_t unit) const { return static_cast<double>(_ticks) / static_cast<double>(unit); }

  int64_t _ticks = 0;
};

// A reading of the wall clock, without a time zone: ticks of 100 ns since the start of year 1, which is also the
// default. Whatever would fall outside the years 1 to 9999 stops at that end.
class DateTime {
 public:
  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks) : _ticks(ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks) {}
  // A day beyond its month's end runs on into the next month.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static constexpr DateTime Max() { return DateTime(kMaxTicks); }
  static constexpr DateTime UnixEpoch() { return DateTime(719'162 * TimeSpan::kTicksPerDay); }
  static int DaysInMonth(int year, int month);
  // Reads "2026-03-02", "2026-03-02T12:00" or "2026-03-02T12:00:00"; a space may stand for the T.
  static std::optional<DateTime> Parse(std::string_view text);
  // Also reads a date and time in the short form that is usual in that language ("02.03.2026 12:00:00" in "de").
  static std::optional<DateTime> ParseLocal(std::string_view text, std::string_view locale);

  constexpr int64_t Ticks() const { return _ticks; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  // Sunday is 0.
  constexpr int DayOfWeek() const { return static_cast<int>((_ticks / TimeSpan::kTicksPerDay + 1) % 7); }
  constexpr int Hour() const { return TimeOfDay().Hours(); }
  constexpr int Minute() const { return TimeOfDay().Minutes(); }
  constexpr int Second() const { return TimeOfDay().Seconds(); }
  constexpr TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::kTicksPerDay); }
  // The midnight at which this day began.
  constexpr DateTime Date() const { return *this - TimeOfDay(); }

  constexpr DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  constexpr DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  constexpr DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  constexpr DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
  // Keeps the day of the month, or takes the last day of a month that is too short.
  DateTime AddMonths(int count) const;

  // "2026-03-02T12:00:00".
  std::string ToString() const;
  // By a Unicode date pattern ("dd.MM.yyyy HH:mm", "LLLL"), with the names of that language ("de").
  std::string Format(std::string_view pattern, std::string_view locale = "en") const;

  constexpr DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.Ticks()); }
  constexpr DateTime operator-(TimeSpan span) const { return DateTime(_ticks - span.Ticks()); }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
  constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  static constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

  int64_t _ticks = 0;
};

}  // namespace morvane
