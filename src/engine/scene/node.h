#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/sorting.h"

namespace morvane {

class Graphic;
class Touchable;

// Where a node sits in its parent. The anchors are fractions of the parent's rectangle and span a box; the node's pivot
// lies `position` away from the same fraction of that box, and the node is `sizeDelta` larger than the box. With both
// anchors in one point, as by default, `sizeDelta` is simply the size.
struct Placement {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 position{};
  Vec2 sizeDelta{};

  static Placement Filling() { return {.anchorMin = {0, 0}, .anchorMax = {1, 1}}; }

  Placement Sized(float width, float height) const { return {anchorMin, anchorMax, pivot, position, {width, height}}; }
  Placement Pivoted(float x, float y) const { return {anchorMin, anchorMax, {x, y}, position, sizeDelta}; }

  Vec2 SizeIn(const Rect& parent) const { return parent.Size() * (anchorMax - anchorMin) + sizeDelta; }
  Vec2 AnchorIn(const Rect& parent) const { return parent.At(anchorMin + (anchorMax - anchorMin) * pivot); }
  Rect LocalRectIn(const Rect& parent) const { return {-SizeIn(parent) * pivot, SizeIn(parent) * (1.f - pivot)}; }
};

// What a node keeps when it gets another parent.
enum class Keep { LocalPlace, WorldPlace };

// A rectangle in the scene tree. It owns its children and components; keep a Ref to it across frames.
// Local space has its origin at the pivot, world space at the middle of the screen; both are in canvas units, y up.
class Node final : public Object {
 public:
  explicit Node(std::string name);
  ~Node() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // The names from below the scene down to this node, joined by "/".
  std::string Path() const;

  // The tree.
  Node& AddChild(std::string name, const Placement& placement = {});
  Node* Parent() const { return _parent; }
  void SetParent(Node& parent, Keep keep);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Node& Child(int index) const { return *_children.at(index); }
  // The first descendant of this name, or null.
  Node* Find(std::string_view name) const;
  bool IsInside(const Node& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront();
  // The node and all below it go at the end of the frame, and with them whatever they own.
  void Destroy();
  void DestroyChildren();

  // Components.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  // A new child that carries a T.
  template <class T, class... Args>
  T& AddChild(std::string name, const Placement& placement = {}, Args&&... args) {
    return AddChild(std::move(name), placement).Add<T>(std::forward<Args>(args)...);
  }
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  // The first T on this node or below it, active or not.
  template <class T>
  T* GetInChildren() const {
    if (T* own = Get<T>()) return own;
    for (const auto& child : _children) {
      if (T* found = child->GetInChildren<T>()) return found;
    }
    return nullptr;
  }
  // A node has at most one of each.
  Graphic* GetGraphic() const { return _graphic; }
  Touchable* GetTouchable() const { return _touchable; }

  // An inactive node is neither drawn nor touched, and its components do not run. Tweens and tasks go on.
  bool IsActive() const { return _active; }
  bool IsActiveInTree() const { return _activeInTree; }
  void SetActive(bool active);

  // Geometry.
  const Placement& GetPlacement() const { return _placement; }
  void SetPlacement(const Placement& placement) { _placement = placement; }
  // From the anchor.
  Vec2 Position() const { return _placement.position; }
  void SetPosition(Vec2 position) { _placement.position = position; }
  void SetX(float x) { _placement.position.x = x; }
  void SetY(float y) { _placement.position.y = y; }
  // In the parent's local space.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 position);
  Vec2 Size() const;
  void SetSize(Vec2 size);
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  void SetWidth(float width) { SetSize({width, Height()}); }
  void SetHeight(float height) { SetSize({Width(), height}); }
  void SetPivot(Vec2 pivot) { _placement.pivot = pivot; }
  // Puts the lower left and upper right corners this far from their anchors.
  void SetOffsets(Vec2 min, Vec2 max);
  // A negative scale mirrors.
  Vec2 Scale() const { return _scale; }
  void SetScale(Vec2 scale) { _scale = scale; }
  void SetScale(float scale) { _scale = Vec2(scale); }
  // Degrees, counter-clockwise.
  float Rotation() const { return _rotation; }
  void SetRotation(float degrees) { _rotation = degrees; }

  Rect LocalRect() const;
  Rect WorldRect() const;
  Transform WorldTransform() const;
  Vec2 ToWorld(Vec2 local) const { return WorldTransform().Apply(local); }
  Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse().Apply(world); }

  // These hold for the node and everything below it.
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }
  void SetIgnoresParentAlpha(bool ignores) { _ignoresParentAlpha = ignores; }
  void SetGrey(bool grey) { _grey = grey; }
  // A hidden node is neither drawn nor touched, but its components run.
  bool IsVisible() const { return _visible; }
  void SetVisible(bool visible) { _visible = visible; }
  // When off, presses go through to whatever lies behind.
  bool TakesInput() const { return _takesInput; }
  void SetTakesInput(bool takes) { _takesInput = takes; }
  // Cuts the children to this node's upright box.
  void SetClipsChildren(bool clips) { _clipsChildren = clips; }
  // Lifts the node out of its parents' order, clips and masks; nullopt puts it back.
  const std::optional<Sorting>& OwnSorting() const { return _sorting; }
  void SetSorting(std::optional<Sorting> sorting) { _sorting = sorting; }
  void SetSorting(SortingType layer, int order = 0) { _sorting = Sorting{layer, order}; }
  Sorting EffectiveSorting() const;

  // Marks what carries the player onward, for the driver. A node named "Primary" needs no mark.
  bool IsPrimary() const { return _primary || _name == "Primary"; }
  void SetPrimary(bool primary) { _primary = primary; }

 private:
  friend class Lifecycle;
  friend class DrawOrder;

  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();
  Rect ParentRect() const;
  void RefreshActive();

  std::string _name;
  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<Node>> _children;
  Graphic* _graphic = nullptr;
  Touchable* _touchable = nullptr;
  Placement _placement;
  Vec2 _scale{1};
  float _rotation = 0;
  float _alpha = 1;
  std::optional<Sorting> _sorting;
  bool _active = true;
  bool _activeInTree = true;
  bool _visible = true;
  bool _takesInput = true;
  bool _clipsChildren = false;
  bool _ignoresParentAlpha = false;
  bool _grey = false;
  bool _primary = false;
};

// Lets a function take a node, a component on it, or a Ref to either. Empty when the Ref is.
class NodeArg {
 public:
  NodeArg(Node* node) : _node(node) {}
  NodeArg(Node& node) : _node(&node) {}
  NodeArg(const Component* component) : _node(component ? &component->GetNode() : nullptr) {}
  NodeArg(const Component& component) : _node(&component.GetNode()) {}
  template <class T>
  NodeArg(const Ref<T>& ref) : NodeArg(ref.Get()) {}

  Node* Get() const { return _node; }
  Node& operator*() const { return *operator->(); }
  Node* operator->() const {
    if (!_node) ThrowEmptyRef();
    return _node;
  }

 private:
  Node* _node;
};

}  // namespace morvane
