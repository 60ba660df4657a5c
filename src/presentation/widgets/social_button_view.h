#pragma once

#include <string>

#include "engine/scene/component.h"

namespace morvane {
class Label;
}

namespace morvane::presentation {

// A label whose text can be switched to another key, and follows the language.
class SocialButtonView : public Component {
 public:
  explicit SocialButtonView(Label& localizedText) : _localizedText(localizedText) {}

  void SetKey(std::string key);

 private:
  Label& _localizedText;
};

}  // namespace morvane::presentation
