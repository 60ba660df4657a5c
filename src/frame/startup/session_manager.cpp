/*
 * Keeps a list of session lengths whose last entry is the running session, 0 until Save fills it
 * in. A pause saves; a return either carries the session on or appends a new one. The statistics
 * work on a sorted copy without that last entry. Init has to come first, since it loads the list,
 * opens this run's session and subscribes to pauses.
 */
#include "frame/startup/session_manager.h"

#include <algorithm>
#include <numeric>

#include "engine/scene/world.h"
#include "engine/util/strings.h"
#include "frame/storage/prefs.h"

namespace morvane::frame {

void SessionManager::Init() {
  Load();
  NewSession();
  _isSave = false;
  // Dropping the old subscription first keeps a repeated Init from handling each pause twice.
  world::Paused().Unsubscribe(_pauses);
  _pauses = world::Paused().Subscribe(Owner::Process(), [this](bool paused) { OnPause(paused); });
}

void SessionManager::Load() {
  _sessions.clear();
  for (const std::string& entry : strings::SplitNonEmpty(Prefs::Instance().SessionsData(), ';')) {
    if (const auto seconds = strings::ParseInt(entry)) {
      _sessions.push_back(*seconds);
    } else {
      log::Warning("Skipped a damaged session length: {:?}", entry);
    }
  }
}

void SessionManager::NewSession() {
  _startSession = Clock::Now();
  _sessions.push_back(0);
  // Erases from the front, so the oldest go first: of 101 entries only the first is dropped.
  if (_sessions.size() > kMaxSessionSave) _sessions.erase(_sessions.begin(), _sessions.end() - kMaxSessionSave);
  NewSessionEvent.Raise();
}

void SessionManager::Save() {
  // The exchange tests and sets the flag in one step, so a quit after a pause does not store again
  // and count the time in the background.
  if (_sessions.empty() || std::exchange(_isSave, true)) return;
  _applicationPause = Clock::Now();
  // Measured from the session's start, so short absences count: 100 s of play, 30 s away and 50 s
  // more give 180.
  _sessions.back() = static_cast<int64_t>((_applicationPause - _startSession).TotalSeconds());
  Prefs::Instance().SetSessionsData(strings::Join(_sessions, ";"));
}

void SessionManager::OnPause(bool paused) {
  if (paused) return Save();
  // Exactly 60 seconds away still continues the session. The flag is cleared in either case, so
  // the next pause can save.
  if ((Clock::Now() - _applicationPause).TotalSeconds() > kMaxPauseSessionSeconds) NewSession();
  _isSave = false;
}

// A single 0 stands in for none.
std::vector<int64_t> SessionManager::SortedEarlierSessions() const {
  if (_sessions.size() < 2) return {0};
  std::vector<int64_t> earlier(_sessions.begin(), _sessions.end() - 1);
  std::ranges::sort(earlier);
  return earlier;
}

int64_t SessionManager::MinimumSessionDuration() const { return SortedEarlierSessions().front(); }

int64_t SessionManager::MaximumSessionDuration() const { return SortedEarlierSessions().back(); }

int64_t SessionManager::AvgDuration() const {
  const std::vector<int64_t> earlier = SortedEarlierSessions();
  // Whole-number division drops the fraction: 10 and 15 average to 12.
  return std::accumulate(earlier.begin(), earlier.end(), int64_t{0}) / std::ssize(earlier);
}

int64_t SessionManager::MedianDuration() const {
  const std::vector<int64_t> earlier = SortedEarlierSessions();
  // For 10, 20, 30 and 40 the index is (4 - 1) / 2 = 1, which gives 20.
  return earlier[(earlier.size() - 1) / 2];
}

}  // namespace morvane::frame
