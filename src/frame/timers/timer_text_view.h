#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace morvane {
class Label;
}

namespace morvane::frame {

// In the largest whole unit that fits: "2 h", "59 min".
std::string LargestUnitTime(int64_t seconds);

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

  explicit TimerTextView(TimerViewType type = TimerViewType::Default) : _type(type) {}

  // A negative count shows as 0.
  static std::string TransformSecondsToFormat(int64_t seconds, TimerViewType type);

  void UpdateTimer(int64_t seconds);
  void Clear();
  // Wide enough for a count of minutes, of hours and of days.
  float GetPreferredWidth() const;

 private:
  Label& Text() const;

  TimerViewType _type;
};

}  // namespace morvane::frame
