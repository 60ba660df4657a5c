#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace morvane {
class Node;
struct Pointer;
class Touchable;
}  // namespace morvane

namespace morvane::meta {

// Moves the map with one finger and zooms it with two, or with the wheel, and springs it back into its frame once let
// go. It sits on the touch surface of the map. The zoom node's scale is the zoom; inside it the content node's place is
// the pan. While disabled it ignores every gesture.
class ZoomView : public Component {
 public:
  struct Settings {
    float maxScale = 3;
    // Let go below this, the map springs back to it.
    float minScale = 0.3f;
    float scaleMove = 1;
    // How far the content may stand off the border's edges: left, right, bottom and top.
    float biasLeft = 0;
    float biasRight = 0;
    float biasBottom = 0;
    float biasTop = 0;
  };

  ZoomView(Node& zoom, Node& content, Node& border, Vec2 sizeMap, Settings settings)
      : _zoomNode(zoom), _contentNode(content), _borderNode(border), _sizeMap(sizeMap), _settings(settings) {}

  float MaxScale() const { return _settings.maxScale; }
  float MinScale() const { return _settings.minScale; }
  // The smallest zoom a pinch may reach while the fingers are down: the whole map inside the frame.
  float FitScale() const;

  // What a pan or a pinch switches off while it runs, such as the marker's button.
  void SetButtons(std::vector<Ref<Touchable>> buttons) { _buttons = std::move(buttons); }

  // Brings the content back inside the border, if it has left it.
  void Centering();

  bool IsBusy() const { return _drag || _zoom || _block; }

 private:
  void OnCreate() override;
  void OnDisable() override;

  void OnDrag();
  void OnEndDrag();
  void OnWheel(const Pointer& pointer, float steps);
  // Ends a pinch and says whether one ran.
  bool Zoom(bool isCenteringIfNotZoom);
  void SetStateButtons(bool enable);
  // Scales the zoom node and keeps the map's point under `world` where it is.
  void ScaleAround(float scale, Vec2 world);

  Ref<Node> _zoomNode;
  Ref<Node> _contentNode;
  Ref<Node> _borderNode;
  Vec2 _sizeMap;
  Settings _settings;
  std::vector<Ref<Touchable>> _buttons;

  bool _drag = false;
  bool _zoom = false;
  bool _block = false;
  bool _scrollAuto = false;
  Vec2 _dragStart{};
  Vec2 _contentStart{};
  int _fingers[2] = {-1, -1};
  float _initialDistance = 0;
  float _initialScale = 1;
  Vec2 _pinchMiddle{};
  int _lastButtonState = -1;
  Tween _snap;
};

}  // namespace morvane::meta
