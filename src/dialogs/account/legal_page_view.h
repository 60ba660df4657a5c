#pragma once

#include <string>

#include "engine/scene/component.h"

namespace morvane {
class Label;
}

namespace morvane::dialogs {

// The game's own terms, privacy notice and credits, packaged with it and read in a scrolling card over whatever
// asked for them. A publisher who names web pages in the settings gets those opened instead.
class LegalPageView : public Component {
 public:
  enum class Page { Terms, Privacy };

  // Opens the publisher's page when one is set, else shows the packaged one here.
  void Open(Page page);

 private:
  void OnCreate() override;

  Ref<Label> title;
  Ref<Label> body;
};

}  // namespace morvane::dialogs
