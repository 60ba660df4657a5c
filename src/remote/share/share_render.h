#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/gfx/sprite.h"
#include "engine/gfx/texture.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace morvane {
class Image;
class Label;
}  // namespace morvane

namespace morvane::remote {

// What the card shows of a postcard of the collections.
struct SharedPostcard {
  std::string name;
  std::string url;
  std::string package;
  std::string keyInfoTitle;
  std::string keyInfoBody;
};

// A card of the game with a postcard on it, drawn off screen and handed to the share sheet with the publisher's share
// link, or else the game's store page. The card stays hidden: it is laid out for one frame, drawn into a picture and
// put away again.
class ShareRender : public Component {
 public:
  // The size of the shared picture, in pixels.
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 1920;
  static constexpr std::string_view kFileName = "share.png";

  void Share(const SharedPostcard& postcard);
  // The card as it is now, at the size of the shared picture.
  Picture GetTexture2D();
  // What the camera's node shows, or the whole world without one, in a picture of that size; nothing for a size of 0.
  static Picture TakeScreenshot(int width, int height, Node* camera);

  bool IsSharing() const { return _sharing; }

  // What a feature puts on the card for a postcard: its title, the flag beside it (none for a postcard of no
  // country), and its picture, which may be empty while it loads. Without a provider the package's own text is the
  // title, alone, and the picture is empty.
  struct CardProvider {
    std::function<void(const SharedPostcard& postcard, Label& title)> title;
    std::function<Sprite(const SharedPostcard& postcard)> flag;
    std::function<Sprite(const SharedPostcard& postcard)> picture;
  };
  static void SetCardProvider(CardProvider provider);

 private:
  void LayOutOnce();
  // Declared in share_layout.cpp.
  void Layout();
  void Fill(const SharedPostcard& postcard);
  // Centres the title and its flag, when it has one, together on the ribbon.
  void PlaceTitle(bool withFlag);
  Task<> ShareAtEndOfFrame();

  Ref<Node> _camera;
  // One lettering per language, in the order of the languages.
  std::vector<Ref<Node>> lettersLanguages;
  // The Russian logo first, then everyone else's.
  std::array<Ref<Node>, 2> logos;
  Ref<Label> titlePostcardView;
  Ref<Image> flagImage;
  Ref<Label> infoTitleText;
  Ref<Label> infoBodyText;
  Ref<Image> pictureImage;
  bool _sharing = false;
};

}  // namespace morvane::remote
