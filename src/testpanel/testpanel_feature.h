#pragma once

namespace morvane::testpanel {

// Plugs the test panel into the settings window and the backend's start, and lets its switches reach the advertising
// client's networks and the letters' hit areas.
void RegisterTestPanel();

}  // namespace morvane::testpanel
