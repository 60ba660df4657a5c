/*
 * Converts between tick counts, calendar fields, ISO text and localized text. Calendar arithmetic
 * uses chrono's Gregorian rules, carried back to year 1, while ICU handles the localized patterns.
 * ICU counts milliseconds from the Unix epoch and is set to GMT, so that the fields of a DateTime
 * pass through without a zone shift.
 */
#include "engine/util/date_time.h"

#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>

#include "engine/util/strings.h"

namespace morvane {
namespace {

namespace chrono = std::chrono;

constexpr int kMonthsInYear = 12;
constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / chrono::January / 1;

// Month 13 is treated as 12 and year 0 as 1, so chrono gets a valid month.
chrono::year_month MonthOf(int year, int month) {
  return chrono::year(std::clamp(year, 1, kLastYear)) / std::clamp(month, 1, kMonthsInYear);
}

chrono::year_month_day CalendarDay(DateTime time) {
  return kFirstDay + chrono::days(time.Ticks() / TimeSpan::kTicksPerDay);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // Starts from day 1 of the month and adds the rest as spans, so 30 February 2026 becomes 2
  // March.
  const chrono::days days = chrono::sys_days(MonthOf(year, month) / 1) - kFirstDay;
  *this = DateTime(days.count() * TimeSpan::kTicksPerDay).AddDays(day - 1.0);
  *this = AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(static_cast<unsigned>((MonthOf(year, month) / chrono::last).day()));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr std::string_view kMidnight = "0001-01-01T00:00:00";
  constexpr size_t kDateLength = 10;
  constexpr size_t kLengthWithoutSeconds = 16;
  if (text.size() != kDateLength && text.size() != kLengthWithoutSeconds && text.size() != kMidnight.size()) return {};

  // Midnight supplies what is missing: a bare date gains "T00:00:00", one with minutes gains
  // ":00".
  std::string full = std::string(text).append(kMidnight.substr(text.size()));
  if (full[kDateLength] == ' ') full[kDateLength] = 'T';
  // ParseInt accepts " 7" and "+7", and a field that is no number becomes 0; the comparison with
  // zero-padded text below turns these down.
  const auto field = [&](size_t at, size_t size = 2) { return strings::ParseInt(full.substr(at, size)).value_or(0); };
  const DateTime time(field(0, 4), field(5), field(8), field(11), field(14), field(17));
  // A wrong separator or a field out of range does not survive the way back.
  return time.ToString() == full ? std::optional(time) : std::nullopt;
}

std::optional<DateTime> DateTime::ParseLocal(std::string_view text, std::string_view locale) {
  if (const std::optional<DateTime> time = Parse(text)) return time;
  const std::unique_ptr<icu::DateFormat> dateFormat(
      icu::DateFormat::createDateInstance(icu::DateFormat::kShort, icu::Locale(std::string(locale).c_str())));
  const auto* format = dynamic_cast<icu::SimpleDateFormat*>(dateFormat.get());
  if (!format) return std::nullopt;

  const icu::UnicodeString source = icu::UnicodeString::fromUTF8(text);
  for (const char* timePattern : {" h:mm:ss a", " H:mm:ss", " h:mm a", " H:mm", ""}) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString datePattern;
    // The locale decides the order and separators of the date, while English supplies the AM and
    // PM markers.
    icu::SimpleDateFormat parser(format->toPattern(datePattern) + timePattern, icu::Locale::getEnglish(), status);
    parser.setTimeZone(*icu::TimeZone::getGMT());
    // Refuses days such as 31 February instead of rolling them over.
    parser.setCalendarLenient(false);
    icu::ParsePosition end;
    const UDate milliseconds = parser.parse(source, end);
    // A failed parse leaves the index at 0, which would equal the length of empty text. A pattern
    // that reads only part of the text is passed over for the next one.
    if (!text.empty() && end.getIndex() == source.length()) return UnixEpoch().AddSeconds(milliseconds / 1000);
  }
  return std::nullopt;
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day())); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

DateTime DateTime::AddMonths(int count) const {
  // Counts months from year 0: 31 January 2026 plus 1 is 24313, which splits into year 2026 and
  // month 2, and the day drops to 28.
  const int64_t months = int64_t{Year()} * kMonthsInYear + Month() - 1 + count;
  const int year = static_cast<int>(months / kMonthsInYear);
  const int month = static_cast<int>(months % kMonthsInYear) + 1;
  // Both tests must precede the constructor, which would clamp the year but keep the month.
  if (year < 1) return {};
  if (year > kLastYear) return Max();
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

std::string DateTime::Format(std::string_view pattern, std::string_view locale) const {
  UErrorCode status = U_ZERO_ERROR;
  icu::SimpleDateFormat format(icu::UnicodeString::fromUTF8(pattern), icu::Locale(std::string(locale).c_str()), status);
  icu::GregorianCalendar calendar(*icu::TimeZone::getGMT(), status);
  // ICU would switch to the Julian calendar before October 1582; moving the change to the earliest
  // date keeps its days equal to those of Year(), Month() and Day().
  calendar.setGregorianChange(U_DATE_MIN, status);
  if (U_FAILURE(status)) return ToString();
  format.setCalendar(calendar);
  icu::UnicodeString formatted;
  std::string text;
  return format.format((*this - UnixEpoch()).TotalMilliseconds(), formatted).toUTF8String(text);
}

}  // namespace morvane
