#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace morvane {
class Label;
}

namespace morvane::frame {

// Shows the seconds left of a countdown in the Label of its own node.
class TimerTextView : public Component {
 public:
  enum class TimerViewType {
    Default,                                    // The two largest units, by name: "01d 05h".
    OnlyHoursMinutesSeconds,                    // "05:07:09"; these three drop whole days.
    OnlyHoursMinutesSecondsHideHourIfZeroHour,  // "05:07:09", then "07:09".
    OnlyHoursMinutes,                           // "05:07", and never less than "00:01".
    OnlyPairHourMinutesSeconds,                 // "29:07" in hours and minutes, then "07:09" in minutes and seconds.
  };

  // Whether a wait of a day or more keeps its days, written as the default layout writes them, or drops them.
  enum class Days { Dropped, Shown };

  explicit TimerTextView(TimerViewType type = TimerViewType::Default, Days days = Days::Dropped)
      : _type(type), _days(days) {}

  // A negative count shows as 0.
  static std::string TransformSecondsToFormat(int64_t seconds, TimerViewType type, Days days = Days::Dropped);

  void UpdateTimer(int64_t seconds);
  void Clear();
  // Wide enough for a count of minutes, of hours and of days.
  float GetPreferredWidth() const;

 private:
  Label& Text() const;

  TimerViewType _type;
  Days _days;
};

}  // namespace morvane::frame
