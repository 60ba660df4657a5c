#pragma once

#include <string>
#include <vector>

#include "engine/input/touchable.h"
#include "ui/text.h"

namespace morvane {
class Label;
}

namespace morvane::ui {

// A small choice among a few entries. It shows the chosen one; a tap opens the list over `overlay` (by default its
// own parent), a tap on an entry chooses it and a tap anywhere else closes the list without a choice.
class Dropdown : public Touchable {
 public:
  explicit Dropdown(std::vector<std::string> entries) : _entries(std::move(entries)) {}

  // Where the list opens, so that no scroller or frame clips it. Set before the first tap.
  void SetOverlay(Node& overlay) { _overlay = overlay; }

  int Index() const { return _index; }
  // Without raising Changed; an index outside the entries shows nothing.
  void SetIndex(int index);
  bool IsOpen() const { return static_cast<bool>(_list); }
  void CloseList();

  // Only when the player chooses an entry, even the one already chosen.
  Event<int> Changed;

 private:
  void OnCreate() override;
  void OnDisable() override { CloseList(); }
  void OpenList();
  void Choose(int index);

  std::vector<std::string> _entries;
  Ref<Node> _overlay;
  Ref<Label> _label;
  Ref<Node> _list;
  int _index = -1;
};

}  // namespace morvane::ui
