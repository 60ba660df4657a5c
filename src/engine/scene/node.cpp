/*
 * Implements the scene tree: ownership, the cached active state, and geometry worked out on
 * demand. A child is owned by its parent's list, so moving it hands a unique_ptr from one list to
 * another, while destruction is left to Lifecycle. A change of parent or of the active flag ends
 * in RefreshActive, which carries the result down to components and children. World transforms are
 * not cached; reading one walks up to the root.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/main_thread.h"
#include "engine/input/touchable.h"
#include "engine/scene/graphic.h"
#include "engine/scene/lifecycle.h"

namespace morvane {

Node::Node(std::string name) : _name(std::move(name)) { ++Lifecycle::Instance().liveNodes; }

Node::~Node() { --Lifecycle::Instance().liveNodes; }

std::string Node::Path() const {
  // A prefix needs three ancestors: with a root, a scene, "Panel" and "Button" nested in turn, the
  // button's path is "Panel/Button" and the panel's is just "Panel".
  const bool belowScene = _parent && _parent->_parent && _parent->_parent->_parent;
  return belowScene ? _parent->Path() + "/" + _name : _name;
}

Node& Node::AddChild(std::string name, const Placement& placement) {
  Node& child = *_children.emplace_back(std::make_unique<Node>(std::move(name)));
  child._parent = this;
  child._placement = placement;
  // Copied without RefreshActive, since a new node has no components to tell.
  child._activeInTree = _activeInTree;
  return child;
}

// Needs a parent. The caller becomes the owner, and dropping the result deletes the node.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = _parent->_children;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  _parent = nullptr;
  return self;
}

void Node::SetParent(Node& parent, Keep keep) {
  ExpectMainThread("the scene tree");
  if (parent.IsInside(*this)) throw std::logic_error("The node " + _name + " cannot be put inside itself.");
  if (&parent == _parent) return;
  // Both depend on the old parent, so they are read before the node leaves it.
  const Transform world = WorldTransform();
  const Vec2 size = Size();
  parent._children.push_back(Detach());
  _parent = &parent;
  // A parent flattened by a zero scale has no inverse; the placement then stays as it was, as with
  // LocalPlace.
  if (const Transform outer = parent.WorldTransform(); keep == Keep::WorldPlace && outer.Determinant() != 0) {
    const Transform local = outer.Inverse() * world;
    SetSize(size);
    SetLocalPosition(local.origin);
    // A mirror is always put on x, so the rotation is read from the y axis turned back a quarter:
    // (0, 2) becomes (2, 0), which is unrotated. Scale and rotation cannot express skew, so any is
    // lost.
    _scale = {glm::length(local.xAxis) * (local.Determinant() < 0 ? -1 : 1), glm::length(local.yAxis)};
    if (_scale.y != 0) _rotation = AngleOf({local.yAxis.y, -local.yAxis.x});
  }
  RefreshActive();
}

// Searches a child's whole subtree before its next sibling, and never tests this node itself.
Node* Node::Find(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->_name == name) return child.get();
    if (Node* found = child->Find(name)) return found;
  }
  return nullptr;
}

// A node counts as inside itself, which is why SetParent refuses that too.
bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

int Node::SiblingIndex() const {
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

// The index counts without the node itself: in A, B, C, moving A to 1 gives B, A, C. Values out of
// range are clamped, which BringToFront relies on.
void Node::SetSiblingIndex(int index) {
  Node& parent = *_parent;
  std::unique_ptr<Node> self = Detach();
  _parent = &parent;
  parent._children.insert(parent._children.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
}

void Node::BringToFront() { SetSiblingIndex(_parent->ChildCount()); }

void Node::Destroy() {
  ExpectMainThread("the scene tree");
  Lifecycle::Instance().Doom(*this);
}

void Node::DestroyChildren() {
  for (const auto& child : _children) child->Destroy();
}

Component& Node::Attach(std::unique_ptr<Component> made) {
  auto* graphic = dynamic_cast<Graphic*>(made.get());
  auto* touchable = dynamic_cast<Touchable*>(made.get());
  // Checked before anything is stored, so a refused component leaves the node unchanged.
  if ((graphic && _graphic) || (touchable && _touchable)) {
    throw std::logic_error("The node " + Path() + " cannot take a second graphic or touchable.");
  }
  if (graphic) _graphic = graphic;
  if (touchable) _touchable = touchable;
  Component& component = *_components.emplace_back(std::move(made));
  // OnCreate may ask for its node, so this is set first. Enabling follows creation.
  component._node = this;
  component.OnCreate();
  component.RefreshRunning();
  return component;
}

void Node::SetActive(bool active) {
  ExpectMainThread("the scene tree");
  _active = active;
  RefreshActive();
}

void Node::RefreshActive() {
  const bool active = _active && (!_parent || _parent->_activeInTree);
  // Children depend only on this result, so an unchanged one ends the walk here.
  if (std::exchange(_activeInTree, active) == active) return;
  // By index, as a hook may add components to this node.
  for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->RefreshRunning();
  // A hook may move children about, so they are noted first.
  std::vector<Node*> children;
  for (const auto& child : _children) children.push_back(child.get());
  for (Node* child : children) child->RefreshActive();
}

Rect Node::ParentRect() const { return _parent ? _parent->LocalRect() : Rect{}; }

Rect Node::LocalRect() const {
  // With the anchors in one point the parent's size counts for nothing, which saves the walk up.
  const bool stretches = _placement.anchorMin != _placement.anchorMax;
  return _placement.LocalRectIn(stretches ? ParentRect() : Rect{});
}

Vec2 Node::Size() const { return LocalRect().Size(); }

void Node::SetSize(Vec2 size) {
  // The reverse of Placement::SizeIn: anchors 0 and 1 in a parent 200 wide turn a width of 150
  // into a delta of -50.
  _placement.sizeDelta = size - ParentRect().Size() * (_placement.anchorMax - _placement.anchorMin);
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
  _placement.sizeDelta = max - min;
  // With a centred pivot, offsets of 10 and -10 give a delta of -20 and a position of 0, an inset
  // of 10 on both sides.
  _placement.position = min + _placement.sizeDelta * _placement.pivot;
}

Vec2 Node::LocalPosition() const { return _placement.AnchorIn(ParentRect()) + _placement.position; }

void Node::SetLocalPosition(Vec2 position) { _placement.position = position - _placement.AnchorIn(ParentRect()); }

Vec2 Node::WorldPosition() const { return WorldTransform().origin; }

void Node::SetWorldPosition(Vec2 position) { SetLocalPosition(_parent ? _parent->ToLocal(position) : position); }

Transform Node::WorldTransform() const {
  const Transform local = Transform::From(LocalPosition(), _rotation, _scale);
  return _parent ? _parent->WorldTransform() * local : local;
}

Rect Node::WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

Sorting Node::EffectiveSorting() const {
  if (_sorting) return *_sorting;
  return _parent ? _parent->EffectiveSorting() : Sorting{};
}

}  // namespace morvane
