#pragma once

#include "engine/gfx/image.h"
#include "engine/rig/rig.h"
#include "engine/text/label.h"
#include "engine/widgets/scroll_view.h"
#include "ui/button.h"
#include "ui/capsule.h"
#include "ui/dropdown.h"
#include "ui/place.h"
#include "ui/text.h"
#include "ui/theme.h"
#include "ui/widgets.h"

namespace morvane::ui {

// In all options a size of 0 means the thing's natural size, and an `at` that fills needs none.
struct NodeOptions {
  std::string name = "Group";
  Placement at;
  Vec2 size{};
};

// With one side of `size` given, the other follows the sprite's shape.
struct ImageOptions {
  std::string name = "Image";
  Sprite sprite;
  Placement at;
  Vec2 size{};
  Image::Mode mode = Image::Mode::Stretch;
  Color color;
  float rotation = 0;
};

// By default as wide as its parent and one line high; it shrinks its text to fit.
struct LabelOptions {
  std::string name = "Label";
  Text text;
  TextStyle style = Body;
  Placement at;
  Vec2 size{};
  Label::Grow grow = Label::Grow::No;
};

struct ButtonOptions {
  std::string name = "Button";
  Text text;
  // Before the text, or alone on a round button.
  Sprite icon;
  std::optional<Tone> tone;
  std::optional<Placement> at;
  Vec2 size{};
  Action onClick;
};

// With one side of `size` given, the other follows the rig's shape. `clip` loops.
struct RigOptions {
  std::string name = "Rig";
  std::string rig;
  std::string clip;
  Placement at;
  Vec2 size{};
};

struct BarOptions {
  std::string name = "Bar";
  Tone tone = Basil;
  Placement at;
  Vec2 size{360, 34};
};

struct ToggleOptions {
  std::string name = "Toggle";
  Placement at;
  std::function<void(bool)> onChange;
};

struct FieldOptions {
  std::string name = "Field";
  Text placeholder;
  int maxLength = 60;
  Placement at;
  Vec2 size{440, 72};
};

struct DropdownOptions {
  std::string name = "Dropdown";
  std::vector<std::string> entries;
  Placement at;
  Vec2 size{300, 64};
  // Where the list opens; the dropdown's parent when empty.
  Ref<Node> overlay;
  std::function<void(int)> onChange;
};

// A row or column with no length of its own takes that of its children.
struct StackOptions {
  std::string name = "Stack";
  Placement at;
  Vec2 size{};
  float spacing = kGap;
  float padding = 0;
  float align = 0.5f;
};

// A node to lay things out in. Every builder adds a child on top of the earlier ones, and returns either the component
// to keep in a Ref or another Box to go on in:
//
//   Box card = Box(this).Card({.at = Top(200), .size = {400, 120}});
//   title = card.Label({.text = "book_title", .style = Heading, .at = Top(40)});
class Box {
 public:
  explicit Box(NodeArg node) : _node(&*node) {}

  Node& GetNode() const { return *_node; }
  operator Ref<Node>() const { return _node; }

  // Containers: bare; a raised cream card; a hollow in a card; a dark pill, or any other sprite as a Capsule.
  Box Group(const NodeOptions& options);
  Box Card(const NodeOptions& options);
  Box Inset(const NodeOptions& options);
  Box Pill(const ImageOptions& options);
  Box Row(const StackOptions& options);
  Box Column(const StackOptions& options);
  // A column that scrolls; its rows go into Box(list.Content()).
  ScrollView& List(const StackOptions& options);

  morvane::Image& Image(const ImageOptions& options);
  morvane::Label& Label(const LabelOptions& options);
  morvane::Rig& Rig(const RigOptions& options);
  // Golden rays that turn slowly behind a prize.
  morvane::Image& Rays(const NodeOptions& options);
  // Darkens the whole parent and catches its presses.
  Touchable& Dim(std::string name = "Dimmer");

  // The one green action: named "Primary" and at the bottom unless told otherwise.
  ui::Button& PrimaryButton(ButtonOptions options);
  // Sky unless told otherwise.
  ui::Button& Button(const ButtonOptions& options);
  // Cream unless told otherwise.
  ui::Button& RoundButton(const ButtonOptions& options);
  // The red cross, named "Close", in the top right corner unless told otherwise.
  ui::Button& CloseButton(ButtonOptions options);
  // Nothing but the behaviour: lay its look out in Box(button.Face()).
  ui::Button& BareButton(const ButtonOptions& options);

  // On the top right corner, hidden until it has a count.
  ui::Badge& Badge(const Placement& at = TopRight(12, 12));
  ui::Bar& Bar(const BarOptions& options);
  ui::Toggle& Toggle(const ToggleOptions& options);
  TextField& Field(const FieldOptions& options);
  ui::Dropdown& Dropdown(const DropdownOptions& options);

  // A child with a component of the game's, which lays itself out in its OnCreate.
  template <class T, class... Args>
  T& Add(const NodeOptions& options, Args&&... args) {
    return Group(options).GetNode().template Add<T>(std::forward<Args>(args)...);
  }

 protected:
  Node* _node;

 private:
  Node& Child(const std::string& name, Placement at, Vec2 size, Vec2 natural = {});
  Box Line(const StackOptions& options, Stack::Axis axis);
  ui::Button& MakeButton(const ButtonOptions& options, Vec2 natural);
};

// Gives a button of the game's own class the look of a round one.
void DressRoundButton(Button& button, const Sprite& icon, const Tone& tone);

}  // namespace morvane::ui
