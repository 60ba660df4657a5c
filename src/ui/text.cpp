#include "ui/text.h"

#include <utility>

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/util/strings.h"

namespace morvane::ui {
namespace {

std::function<std::string(const std::string&)> translate;
Event<> languageChanged;
// Counts the changes of language, so that a label that was let go of them knows whether it missed one.
int languageChanges = 0;

// Marks a subtree whose labels follow no change of language, as a closed window's.
class LanguageLetGo : public Component {};

bool IsLetGo(const Node& node) {
  for (const Node* at = &node; at; at = at->Parent()) {
    if (const LanguageLetGo* mark = at->Get<LanguageLetGo>(); mark && mark->IsEnabled()) return true;
  }
  return false;
}

class Translation : public Component {
 public:
  explicit Translation(Label& label) : _label(label), _seen(languageChanges) {}

  void Show(Text text) {
    _text = std::move(text);
    _shown = _text.Resolve();
    _seen = languageChanges;
    _label.SetText(_shown);
    // A view taken out of a closed window, as a pooled one is, follows the language again where it is shown next.
    if (_token == Subscription::None && !IsLetGo(GetNode())) Hold();
  }

  // Follows the changes of language again, after showing the one that it missed, if any.
  void Hold() {
    if (_seen != languageChanges) CatchUp();
    if (_token != Subscription::None) return;
    _token = languageChanged.Subscribe(this, [this] { CatchUp(); });
  }

  void LetGo() {
    if (_token != Subscription::None) languageChanged.Unsubscribe(std::exchange(_token, Subscription::None));
  }

 private:
  void OnCreate() override {
    if (!IsLetGo(GetNode())) Hold();
  }

  void CatchUp() {
    if (_label.Text() == _shown) Show(_text);
    _seen = languageChanges;
  }

  Label& _label;
  Text _text;
  std::string _shown;
  int _seen;
  Subscription _token = Subscription::None;
};

template <class Visit>
void ForEachTranslation(Node& node, const Visit& visit) {
  if (auto* translation = node.Get<Translation>()) visit(*translation);
  for (int index = 0; index < node.ChildCount(); ++index) ForEachTranslation(node.Child(index), visit);
}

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

void Retranslate() {
  ++languageChanges;
  languageChanged.Raise();
}

void LetGoOfLanguage(Node& root) {
  if (auto* mark = root.Get<LanguageLetGo>()) {
    mark->SetEnabled(true);
  } else {
    root.Add<LanguageLetGo>();
  }
  ForEachTranslation(root, [](Translation& translation) { translation.LetGo(); });
}

void FollowLanguage(Node& root) {
  if (auto* mark = root.Get<LanguageLetGo>()) mark->SetEnabled(false);
  ForEachTranslation(root, [](Translation& translation) {
    // A part of the subtree that is let go of on its own stays so.
    if (!IsLetGo(translation.GetNode())) translation.Hold();
  });
}

}  // namespace morvane::ui
