/*
 * Hands out the one PanelKeys object, built on first use.
 */
#include "testpanel/panel_keys.h"

namespace morvane::testpanel {

PanelKeys& Keys() {
  static PanelKeys keys;
  return keys;
}

}  // namespace morvane::testpanel
