#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/action.h"
#include "engine/task/task.h"

namespace morvane {

class NextFrame final : public Wait {
 public:
  NextFrame();
  bool IsOver() override;

 private:
  std::int64_t _frame;
};

// Continues after this frame's late updates.
class EndOfFrame final : public Wait {
 public:
  bool IsOver() override { return std::exchange(_asked, true); }
  tasks::Phase GetPhase() const override { return tasks::Phase::EndOfFrame; }

 private:
  bool _asked = false;
};

enum class TimeBase { Scaled, Unscaled };

class Delay final : public Wait {
 public:
  explicit Delay(float seconds, TimeBase base = TimeBase::Scaled);
  bool IsOver() override;

 private:
  double Now() const;

  TimeBase _base;
  double _end;
};

// Asks now and then once a frame.
class Until final : public Wait {
 public:
  explicit Until(std::function<bool()> condition) : _condition(std::move(condition)) {}
  bool IsOver() override { return _condition(); }

 private:
  std::function<bool()> _condition;
};

inline Until While(std::function<bool()> condition) {
  return Until([condition = std::move(condition)] { return !condition(); });
}

// Waits for something that reports its end by callback: co_await Callback([&](Action done) { view.Show(done); });
inline Until Callback(const std::function<void(Action done)>& start) {
  auto called = std::make_shared<bool>(false);
  start([called] { *called = true; });
  return Until([called] { return *called; });
}

}  // namespace morvane
