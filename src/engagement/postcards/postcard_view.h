#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/action.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace morvane {
class Image;
class Label;
}  // namespace morvane

namespace morvane::ui {
class Button;
}

namespace morvane::puzzle {
class FlagView;
}

namespace morvane::economy::remuneration {
class RemunerationElement;
}

namespace morvane::engagement::postcards {

class CollectionsModel;
class Element;
class Package;
class PartElement;

// The cover over one piece of a picture, and where a won piece lands.
class PuzzleMaskView : public Component {
 public:
  // Covers the piece while it is closed or a gift still holds it.
  void ReInit(const PartElement& piece);
  Tween Hide();
  bool IsVisible() const { return _isVisible; }
  Node& PointCenter() const { return *pointCenter; }

  Ref<Image> cover;
  Ref<Node> pointCenter;

 private:
  bool _isVisible = true;
};

// The picture with one cover for each piece.
class IconPuzzlesMaskView : public Component {
 public:
  void ReInit(const Element& element);
  // Covers only the closed pieces, whatever a gift holds.
  void ReInitOpened(const Element& element);
  std::array<Ref<PuzzleMaskView>, 4> masks;
  Ref<Image> picture;
};

// A package's name: a country's with its flag, another's by its own text.
class TitlePostcardView : public Component {
 public:
  void ReInit(const Package& package, bool isFinished);
  // Only when the package is another than the last one shown.
  void ReInitFromScroll(const Package& package);
  Tween DoShowColor();

  Ref<Node> flagPanel;
  Ref<puzzle::FlagView> flagView;
  Ref<Label> titleText;
  float widthFlag = 60;
  float offset = 12;

 private:
  void SetPositions(bool withFlag);
  const Package* _package = nullptr;
};

// One postcard over the whole screen: won pieces fly from the gift into it, and a picture that they finish turns
// into a postcard with its description; the book opens it to look at one picture.
class PostcardView : public Component {
 public:
  // The pieces of one picture, in the order in which they fly, each from one of the gift's prizes in turn.
  void Show(Action finishCallback, std::vector<Ref<economy::remuneration::RemunerationElement>> sources,
            std::vector<PartElement*> pieces, std::shared_ptr<CollectionsModel> model);
  void Show(Element& element, std::shared_ptr<CollectionsModel> model);
  void Close();

  bool IsActivity() const { return _isActivity; }
  bool IsProcessing() const { return _isProcessing; }

 private:
  void OnCreate() override;
  // Declared in postcard_view_layout.cpp.
  void Layout();
  void CloseOnClick();
  void ShareOnClick();
  void BookOnClick();
  void SetButtons(bool enabled);
  void SetInfoText(const Element& element);
  void ShowCaption(bool isFinished);
  void PrepareLook(const Element& element, bool isFinished);
  Tween FinishedLook();
  Tween FlyPieces(std::vector<Ref<economy::remuneration::RemunerationElement>> sources,
                  const std::vector<PartElement*>& pieces);

  Ref<Node> background;
  Ref<Node> finishedBackground;
  Ref<Node> iconBackground;
  Ref<IconPuzzlesMaskView> iconPuzzlesMaskView;
  Ref<Node> elementsPanel;
  Ref<TitlePostcardView> titlePostcardView;
  Ref<Node> info;
  Ref<Label> infoTitleText;
  Ref<Label> infoBodyText;
  Ref<Node> clip;
  Ref<Label> fatherText;
  Ref<ui::Button> closeButton;
  Ref<ui::Button> shareButton;
  Ref<ui::Button> bookButton;

  Action _finishCallback;
  Element* _element = nullptr;
  std::shared_ptr<CollectionsModel> _model;
  bool _isActivity = false;
  bool _isProcessing = false;
  Tween _sequence;
};

}  // namespace morvane::engagement::postcards
