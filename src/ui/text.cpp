#include "ui/text.h"

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/util/strings.h"

namespace morvane::ui {
namespace {

std::function<std::string(const std::string&)> translate;
Event<> languageChanged;

class Translation : public Component {
 public:
  explicit Translation(Label& label) : _label(label) {}

  void Show(Text text) {
    _text = std::move(text);
    _shown = _text.Resolve();
    _label.SetText(_shown);
  }

 private:
  void OnCreate() override {
    languageChanged.Subscribe(this, [this] {
      if (_label.Text() == _shown) Show(_text);
    });
  }

  Label& _label;
  Text _text;
  std::string _shown;
};

}  // namespace

std::string Text::Resolve() const {
  if (_key.empty()) return _arguments.empty() ? "" : _arguments.front();
  const std::string pattern = translate ? translate(_key) : _key;
  return _arguments.empty() ? pattern : strings::FormatList(pattern, _arguments);
}

void SetText(Label& label, Text text) {
  auto* translation = label.GetNode().Get<Translation>();
  (translation ? *translation : label.GetNode().Add<Translation>(label)).Show(std::move(text));
}

void SetTranslator(std::function<std::string(const std::string&)> translator) { translate = std::move(translator); }

void Retranslate() { languageChanged.Raise(); }

}  // namespace morvane::ui
