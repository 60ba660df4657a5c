/*
 * Builds the node trees of windows and their controls: a builder adds a child to the box's node,
 * settles its size, then puts on it the component that draws it or takes its presses. New nodes
 * come from Child, so its rule for missing sizes holds throughout. Size goes first because later
 * steps measure the node, as Button does to place its icon and label; a rig is the exception,
 * since its shape is known only once the component exists. A Box holds a plain pointer and owns
 * nothing, so it must not outlive its node.
 */
#include "ui/box.h"

#include "engine/tween/tweens.h"

namespace morvane::ui {
namespace {

constexpr float kLineBox = 1.5f;
constexpr float kRaysTurnSeconds = 30;
constexpr Vec2 kBadgeSize{40, 40};
constexpr Vec2 kToggleSize{104, 48};
constexpr float kCloseButtonSize = 76;

// Shares of a button's height. Its picture has a lip and a shadow below, so the middle of its face lies higher.
constexpr float kFaceLift = 0.07f;
// The face runs from just under the top of the picture to the lip; a label keeps a little inside it, so that two
// lines, with their outlines and shadows, stay on the face and never spread over the lip.
constexpr float kFaceTop = 0.02f;
constexpr float kFaceBottom = 0.173f;
constexpr float kLabelInFace = 0.05f;
constexpr float kRoundFaceLift = 0.05f;
constexpr float kButtonText = 0.42f;
constexpr float kButtonSides = 0.26f;
constexpr float kButtonIcon = 0.52f;
constexpr float kRoundIcon = 0.58f;

// Completes a size of which one side or none is given.
Vec2 InShapeOf(Vec2 natural, Vec2 size) {
  // Without a natural shape there is no ratio to divide by, so the size passes as it came.
  if (natural.x <= 0 || natural.y <= 0) return size;
  if (size.x == 0 && size.y == 0) return natural;
  // A natural 200 by 100 with only a height of 50 given comes out 100 by 50.
  if (size.x == 0) return {size.y * natural.x / natural.y, size.y};
  return size.y == 0 ? Vec2(size.x, size.x * natural.y / natural.x) : size;
}

// Turns its node while it is active, so that a closed window or an idle pooled view keeps no endless tween.
class Turning : public Component {
  void OnEnable() override {
    // Linear easing keeps the speed even, 12 degrees a second, so that no turn shows where the
    // next begins.
    _turn = tween::RotateBy(GetNode(), -360, kRaysTurnSeconds).SetEase(Ease::Linear).SetLoops(kForever);
  }
  void OnDisable() override { _turn.Kill(); }

  Tween _turn;
};

std::string SpriteOf(std::string_view shape, const Tone& tone) { return fmt::format("ui/{}_{}", shape, tone.name); }

}  // namespace

Node& Box::Child(const std::string& name, Placement at, Vec2 size, Vec2 natural) {
  for (const int axis : {0, 1}) {
    // An axis is open only when its anchors coincide and the placement brings no length. Where the
    // anchors differ, sizeDelta is added to the parent's span, so 0 there means the full length
    // and must stay.
    const bool isOpen = at.anchorMin[axis] == at.anchorMax[axis] && at.sizeDelta[axis] == 0;
    if (isOpen) at.sizeDelta[axis] = size[axis] != 0 ? size[axis] : natural[axis];
  }
  return _node->AddChild(name, at);
}

Box Box::Group(const NodeOptions& options) { return Box(Child(options.name, options.at, options.size)); }

// Inside this class the name Image means the builder, so the component needs its namespace.
Box Box::Card(const NodeOptions& options) { return Box(Add<morvane::Image>(options, "ui/card")); }

Box Box::Inset(const NodeOptions& options) { return Box(Add<morvane::Image>(options, "ui/inset")); }

Box Box::Pill(const ImageOptions& options) {
  const Sprite sprite = options.sprite ? options.sprite : "ui/pill_dark";
  // An open side takes the sprite's own length, not one in proportion, since a Capsule can stretch
  // its middle.
  auto& capsule = Child(options.name, options.at, options.size, sprite.Size()).Add<Capsule>(sprite);
  capsule.SetColor(options.color);
  return Box(capsule);
}

Box Box::Row(const StackOptions& options) { return Line(options, Stack::Axis::Horizontal); }

Box Box::Column(const StackOptions& options) { return Line(options, Stack::Axis::Vertical); }

Box Box::Line(const StackOptions& options, Stack::Axis axis) {
  const bool isRow = axis == Stack::Axis::Horizontal;
  Node& node = Child(options.name, options.at, options.size, {isRow ? 0 : _node->Width(), 0});
  // Asked once Child has settled the size: no length along the axis means that the children decide
  // it.
  const bool fitsContent = (isRow ? node.Width() : node.Height()) == 0;
  node.Add<Stack>(Stack::Options{axis, options.spacing, options.padding, options.align, fitsContent});
  return Box(node);
}

ScrollView& Box::List(const StackOptions& options) {
  auto& list = Add<ScrollView>({options.name, options.at, options.size});
  list.Content().Add<Stack>(
      Stack::Options{.spacing = options.spacing, .padding = options.padding, .fitsContent = true});
  return list;
}

Image& Box::Image(const ImageOptions& options) {
  Node& node = Child(options.name, options.at, InShapeOf(options.sprite.Size(), options.size));
  node.SetRotation(options.rotation);
  auto& image = node.Add<morvane::Image>(options.sprite, options.mode);
  image.SetColor(options.color);
  return image;
}

Label& Box::Label(const LabelOptions& options) {
  // In a parent 400 wide the label gets 360. A parent of 40 or less leaves no room, so the
  // window's width stands in.
  const float room = _node->Width() - 2 * kMargin;
  const Vec2 natural{room > 0 ? room : kWindowWidth, options.style.size * kLineBox};
  auto& label = Child(options.name, options.at, options.size, natural).Add<morvane::Label>(options.style);
  label.SetGrow(options.grow);
  // The translating SetText, not the label's own, so that the text follows a change of language.
  SetText(label, options.text);
  return label;
}

Rig& Box::Rig(const RigOptions& options) {
  auto& rig = Child(options.name, options.at, {}).Add<morvane::Rig>(options.rig);
  // The native size can be asked only now that the rig exists. A node already sized by its
  // placement keeps that, and options.size goes unused.
  if (rig.GetNode().Size() == Vec2(0)) rig.GetNode().SetSize(InShapeOf(rig.NativeSize(), options.size));
  if (!options.clip.empty()) rig.Loop(options.clip);
  return rig;
}

Image& Box::Rays(const NodeOptions& options) {
  auto& rays = Image({.name = options.name, .sprite = "ui/rays", .at = options.at, .size = options.size});
  rays.GetNode().Add<Turning>();
  return rays;
}

Touchable& Box::Dim(std::string name) {
  auto& dimmer = Image({.name = std::move(name), .at = Fill(), .mode = morvane::Image::Mode::Solid, .color = Dimmer});
  return dimmer.GetNode().Add<Touchable>();
}

Button& Box::MakeButton(const ButtonOptions& options, Vec2 natural) {
  auto& button = Child(options.name, options.at.value_or(Center()), options.size, natural).Add<ui::Button>();
  button.Click.Subscribe(button, options.onClick);
  return button;
}

Button& Box::BareButton(const ButtonOptions& options) { return MakeButton(options, Vec2(kRoundButtonSize)); }

Button& Box::Button(const ButtonOptions& options) {
  auto& button = MakeButton(options, kButtonSize);
  const Tone tone = options.tone.value_or(Sky);
  const float height = button.GetNode().Height();
  button.Face().Add<Capsule>(SpriteOf("button", tone));

  Box face(button.Face());
  // For a button 100 high: 26 at the sides, 7 above and 22.3 below, which centres the label on the
  // face, not on the whole picture.
  Margins margins{height * kButtonSides, height * (kFaceTop + kLabelInFace), height * kButtonSides,
                  height * (kFaceBottom + kLabelInFace)};
  if (options.icon) {
    const float side = height * kButtonIcon;
    button.icon = face.Image({.name = "Icon",
                              .sprite = options.icon,
                              .at = Left(margins.left + side / 2, height * kFaceLift),
                              .size = Vec2(side),
                              .mode = morvane::Image::Mode::Fit});
    // At that same height the icon is 52 wide, so the label starts at 26 + 52 + 4 = 82.
    margins.left += side + kGap / 4;
  }
  button.label = face.Label({.text = options.text, .style = On(tone, height * kButtonText), .at = Fill(margins)});
  return button;
}

Button& Box::PrimaryButton(ButtonOptions options) {
  if (options.name == ButtonOptions{}.name) options.name = "Primary";
  // Settled before the placement, which needs the height: 100 puts the middle 66 above the
  // parent's bottom edge.
  if (options.size == Vec2(0)) options.size = kPrimaryButtonSize;
  options.tone = options.tone.value_or(Basil);
  options.at = options.at.value_or(Bottom(options.size.y / 2 + kGap));
  auto& button = Button(options);
  button.GetNode().SetPrimary(true);
  return button;
}

void DressRoundButton(Button& button, const Sprite& icon, const Tone& tone) {
  // The button must have its size by now: at 88 high, the icon is about 51 wide and sits 4.4 above
  // the middle.
  const float side = button.GetNode().Height();
  button.Face().Add<morvane::Image>(SpriteOf("round", tone));
  button.icon = Box(button.Face())
                    .Image({.name = "Icon",
                            .sprite = icon,
                            .at = Center(0, side * kRoundFaceLift),
                            .size = Vec2(side * kRoundIcon),
                            .mode = morvane::Image::Mode::Fit});
}

Button& Box::RoundButton(const ButtonOptions& options) {
  auto& button = BareButton(options);
  DressRoundButton(button, options.icon, options.tone.value_or(Cream));
  return button;
}

Button& Box::CloseButton(ButtonOptions options) {
  // Name, icon and tone replace whatever the caller passed, while size and place are filled in
  // only where left open.
  options.name = "Close";
  options.icon = "ui/icon_close";
  options.tone = Tomato;
  options.at = options.at.value_or(TopRight(kCloseButtonSize / 2 + kMargin, kCloseButtonSize / 2 + kMargin));
  if (options.size == Vec2(0)) options.size = Vec2(kCloseButtonSize);
  return RoundButton(options);
}

Badge& Box::Badge(const Placement& at) {
  auto& badge = Add<ui::Badge>({"Badge", at, kBadgeSize});
  badge.SetCount(0);
  return badge;
}

Bar& Box::Bar(const BarOptions& options) {
  return Add<ui::Bar>({options.name, options.at, options.size}, options.tone);
}

Toggle& Box::Toggle(const ToggleOptions& options) {
  auto& toggle = Add<ui::Toggle>({options.name, options.at, kToggleSize});
  toggle.Changed.Subscribe(toggle, options.onChange);
  return toggle;
}

TextField& Box::Field(const FieldOptions& options) {
  return Add<TextField>({options.name, options.at, options.size}, options.placeholder, options.maxLength);
}

Dropdown& Box::Dropdown(const DropdownOptions& options) {
  auto& dropdown = Add<ui::Dropdown>({options.name, options.at, options.size}, options.entries);
  if (options.overlay) dropdown.SetOverlay(*options.overlay);
  if (options.onChange) dropdown.Changed.Subscribe(dropdown, options.onChange);
  return dropdown;
}

}  // namespace morvane::ui
