#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

namespace morvane {
class Label;
class Node;
}  // namespace morvane

namespace morvane::ui {

// Something to say, in whatever the language is when it is shown: "ok", Text("level_number", 12) or Literal(word).
class Text {
 public:
  Text() = default;
  Text(const char* key) : _key(key) {}
  Text(std::string key) : _key(std::move(key)) {}
  // The arguments fill {0}, {1} and so on.
  template <class First, class... Rest>
  Text(std::string key, const First& first, const Rest&... rest)
      : _key(std::move(key)), _arguments{fmt::to_string(first), fmt::to_string(rest)...} {}

  std::string Resolve() const;

 private:
  std::string _key;
  std::vector<std::string> _arguments;
};

// A word or a number that is the same in every language.
template <class Value>
Text Literal(const Value& value) {
  return Text("", value);
}

// Shows the text, and again after every change of language until the label is given another.
void SetText(Label& label, Text text);

// The game says how keys become texts, and when the language has changed. Until then a key stands for itself.
void SetTranslator(std::function<std::string(const std::string& key)> translator);
void Retranslate();

// The labels of this node and below, and those given a text there later, stop following the language: a closed
// window's hold no subscription to its change. FollowLanguage undoes it, and the labels show at once the language that
// they missed, so that a window measures its texts in the language of the moment as it is prepared again.
void LetGoOfLanguage(Node& root);
void FollowLanguage(Node& root);

}  // namespace morvane::ui
