#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "engine/util/clock.h"
#include "frame/registry/singleton.h"

namespace morvane::frame {

// Counts the player's sessions and keeps the lengths of the latest hundred, in seconds. A session begins with the game
// and again after more than a minute away.
class SessionManager : public Singleton<SessionManager> {
 public:
  static constexpr int kMaxPauseSessionSeconds = 60;
  static constexpr size_t kMaxSessionSave = 100;

  Event<> NewSessionEvent;

  // Reads the earlier sessions and begins the first of this run.
  void Init();
  // Stores the length so far, once for each stay in the foreground. Going away does it; so must quitting.
  void Save();

  // With the current one.
  int CountSessions() const { return static_cast<int>(_sessions.size()); }
  DateTime StartSession() const { return _startSession; }

  // Of the sessions before the current one; 0 without any. The median of an even number is the lower middle one.
  int64_t MinimumSessionDuration() const;
  int64_t MaximumSessionDuration() const;
  int64_t AvgDuration() const;
  int64_t MedianDuration() const;

 private:
  friend Singleton;
  SessionManager() = default;

  void Load();
  void NewSession();
  void OnPause(bool paused);
  std::vector<int64_t> SortedEarlierSessions() const;

  std::vector<int64_t> _sessions;
  DateTime _startSession = Clock::Now();
  DateTime _applicationPause;
  bool _isSave = false;
  Subscription _pauses = Subscription::None;
};

}  // namespace morvane::frame
