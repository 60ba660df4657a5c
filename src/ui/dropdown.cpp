/*
 * Shows the chosen entry and, on a tap, builds the list anew under the overlay. The whole list
 * hangs from one full-size shield node, whose reference also tells whether the list is open.
 * Closing destroys that node, and everything in the list goes with it.
 */
#include "ui/dropdown.h"

#include "engine/text/label.h"
#include "ui/box.h"

namespace morvane::ui {
namespace {

constexpr float kEntryHeight = 64;
constexpr float kArrowInset = 30;

}  // namespace

void Dropdown::OnCreate() {
  GetNode().Add<Image>("ui/inset");
  Box box(this);
  _label =
      &box.Label({.name = "Entry", .style = Body.Aligned(Align::Left), .at = Fill({kMargin, 0, 2 * kArrowInset, 0})});
  box.Image({.name = "Arrow", .sprite = "ui/icon_next", .at = Right(kArrowInset), .size = {28, 28}, .rotation = -90});
  hitMargin = Vec2(0, std::max(0.f, kSmallestTarget - GetNode().Height()) / 2);
  Click.Subscribe(this, [this] { IsOpen() ? CloseList() : OpenList(); });
  // An index set before the label existed was only stored, so it is shown now.
  SetIndex(_index);
}

void Dropdown::SetIndex(int index) {
  _index = index;
  if (!_label) return;
  const bool valid = index >= 0 && index < std::ssize(_entries);
  _label->SetText(valid ? _entries[index] : "");
}

void Dropdown::OpenList() {
  Node& overlay = _overlay ? *_overlay : *GetNode().Parent();
  // The shield takes the press that closes the list, so that it reaches nothing behind.
  Node& shield = overlay.AddChild(GetNode().Name() + "List", Placement::Filling());
  shield.Add<Touchable>().Down.Subscribe(this, [this](const Pointer&) { CloseList(); });
  _list = shield;
  const Vec2 size{GetNode().Width(), kEntryHeight * static_cast<float>(_entries.size())};
  Box card = Box(shield).Card({.name = "Entries", .size = size});
  Node& entries = card.GetNode();
  // Downwards, unless the list would leave the overlay there.
  const float below = GetNode().WorldRect().Center().y - GetNode().Height() / 2 - size.y;
  const bool opensUp = below < overlay.WorldRect().Center().y - overlay.Height() / 2;
  entries.SetPivot({0.5f, opensUp ? 0.f : 1.f});
  entries.SetWorldPosition(GetNode().ToWorld({0, (opensUp ? 1.f : -1.f) * GetNode().Height() / 2}));
  for (int index = 0; index < std::ssize(_entries); ++index) {
    Button& entry = card.BareButton({.name = "Entry" + std::to_string(index),
                                     .at = TopBand(kEntryHeight, kEntryHeight * static_cast<float>(index)),
                                     .onClick = [this, index] { Choose(index); }});
    Box(entry.Face())
        .Label({.name = "Label",
                .text = Literal(_entries[index]),
                .style = Body.Aligned(Align::Left).Colored(index == _index ? Basil.lip : Ink),
                .at = Fill({kMargin, 0, kMargin, 0})});
  }
}

void Dropdown::CloseList() {
  // The list is no child of this node, so it has to be destroyed explicitly, also when the
  // dropdown is disabled.
  if (_list) _list->Destroy();
  _list = {};
}

void Dropdown::Choose(int index) {
  CloseList();
  SetIndex(index);
  // Raised last, so that listeners find the list closed and Index() already new.
  Changed.Raise(index);
}

}  // namespace morvane::ui
