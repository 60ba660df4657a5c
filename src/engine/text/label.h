#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/graphic.h"
#include "engine/text/text_style.h"

namespace morvane {

// Draws rich text in its node's rectangle, wrapped and shrunk to fit. It knows the tags <sprite name="coin">, <size>,
// <color>, <voffset>, <space> and <uppercase>, which may overlap; anything else is shown as it is written.
class Label : public Graphic {
 public:
  // Instead of shrinking its text, a label can size its node to it on one axis, as soon as the text is set.
  enum class Grow { No, Width, Height };
  // Given the middle of a glyph on its baseline, says how to turn and move that glyph about that point.
  using Warp = std::function<Transform(Vec2 glyph)>;

  explicit Label(const TextStyle& style = {}, std::string text = {});
  ~Label() override;

  const std::string& Text() const;
  // Setting the text that it already has costs nothing.
  void SetText(std::string_view text);
  const TextStyle& Style() const;
  void SetStyle(const TextStyle& style);
  void SetGrow(Grow grow);

  // The text's width on one line, and its height at the node's width, both at the style's full size.
  float PreferredWidth() const;
  float PreferredHeight() const;
  // Whether it overflows even at the smallest size, or fits only by breaking a word.
  bool IsClipped() const;
  // The text without its tags.
  std::string PlainText() const;

  // For a typewriter: only the first `count` characters show. A negative count shows all.
  int CharacterCount() const;
  void SetVisibleCharacters(int count);
  // For curved text.
  void SetWarp(Warp warp);

  void Draw(DrawList& list, const Rect& rect) override;

 private:
  void Reshape();

  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace morvane
