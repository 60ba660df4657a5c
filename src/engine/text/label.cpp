/*
 * Keeps one text in stages, each built from the one before: the shaped paragraph, its setting into
 * a box, and the places of its visible glyphs. Reshape drops the first two and the glyph fields
 * after a change of text, style or growth, and the next question or drawing builds again what it
 * needs. Draw places the glyphs once, then passes over them from back to front: shadow, outline,
 * face.
 */
#include "engine/text/label.h"

#include "engine/gfx/draw_list.h"
#include "engine/scene/node.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/paragraph.h"

namespace morvane {
namespace {

// A text is drawn in layers, so that no letter's outline covers its neighbour.
struct Layer {
  Color color;
  float outline = 0;  // In ems.
  Vec2 offset{};
  bool isFace = false;
};

}  // namespace

// The text is shaped and set only when somebody asks, and again only after a change.
struct Label::State {
  TextStyle style;
  std::string text;
  Grow grow = Grow::No;
  int visibleCharacters = -1;
  Warp warp;

  std::optional<text::Paragraph> paragraph;
  std::optional<text::Setting> setting;
  Vec2 box{};
  // By glyph of `setting`; filled by drawing.
  std::vector<const text::AtlasGlyph*> fields;
  std::vector<Transform> places;

  const text::Paragraph& Shaped() {
    if (!paragraph) paragraph.emplace(text, style);
    return *paragraph;
  }

  const text::Setting& SetInto(Vec2 size) {
    // Only the latest box is kept. Another box moves and scales the glyphs but leaves their order
    // and ids alone, so `fields` stays valid.
    if (!setting || box != size) setting = Shaped().Set(size);
    box = size;
    return *setting;
  }

  // Works out the field of each visible glyph, and the map from its ems to local space.
  void PlaceGlyphs(const Rect& rect) {
    places.clear();
    for (const text::PlacedGlyph& glyph : SetInto(rect.Size()).glyphs) {
      if (visibleCharacters >= 0 && glyph.character >= visibleCharacters) break;
      // True when this glyph is reached for the first time since Reshape; later drawings find its
      // field by the same index.
      if (fields.size() == places.size()) {
        fields.push_back(glyph.typeface ? &text::AtlasGlyph::Get(*glyph.typeface, glyph.id) : nullptr);
      }
      Transform place{{glyph.size, 0}, {0, glyph.size}, rect.min + glyph.pen};
      if (warp) {
        // The warp turns about the middle, so the origin is first taken relative to it. With an
        // advance of 20 and a pen at x = 100, the middle is 110 and the origin -10; a half turn
        // makes it 10, and adding the middle back gives 120.
        const Vec2 middle = place.origin + Vec2(glyph.advance / 2, 0);
        place.origin -= middle;
        place = warp(middle) * place;
        place.origin += middle;
      }
      places.push_back(place);
    }
  }

  void DrawLayer(DrawList& list, const Layer& layer) const {
    for (size_t i = 0; i < places.size(); ++i) {
      const text::PlacedGlyph& glyph = setting->glyphs[i];
      if (!fields[i]) {
        if (layer.isFace) list.AddSprite(glyph.sprite, text::Paragraph::InlineRect(glyph.sprite), kWhite, places[i]);
      } else if (fields[i]->page) {
        Transform place = places[i];
        // The offset is in units of the full size, so it shrinks with the text; added after the
        // warp, it points the same way for all glyphs.
        place.origin += layer.offset * setting->scale;
        // One screen pixel in ems: a size of 20 at 2 pixels per unit covers 40 pixels, which gives
        // 0.025.
        const float pixel = 1 / (glyph.size * list.PixelsPerUnit());
        const Color color = layer.isFace ? glyph.color.value_or(layer.color) : layer.color;
        list.AddGlyph(fields[i]->Quad(layer.outline, pixel), color, place);
      }
    }
  }
};

Label::Label(const TextStyle& style, std::string text) : _state(std::make_unique<State>(style, std::move(text))) {}

Label::~Label() = default;

const std::string& Label::Text() const { return _state->text; }

void Label::SetText(std::string_view text) {
  if (text == _state->text) return;
  _state->text = text;
  Reshape();
}

const TextStyle& Label::Style() const { return _state->style; }

void Label::SetStyle(const TextStyle& style) {
  _state->style = style;
  Reshape();
}

void Label::SetGrow(Grow grow) {
  _state->grow = grow;
  Reshape();
}

void Label::Reshape() {
  _state->paragraph.reset();
  _state->setting.reset();
  _state->fields.clear();
  if (_state->grow == Grow::Width) GetNode().SetWidth(PreferredWidth());
  if (_state->grow == Grow::Height) GetNode().SetHeight(PreferredHeight());
}

float Label::PreferredWidth() const { return _state->Shaped().Width(); }

float Label::PreferredHeight() const { return _state->Shaped().Height(GetNode().Width()); }

bool Label::IsClipped() const {
  const text::Setting& setting = _state->SetInto(GetNode().LocalRect().Size());
  return setting.overflows || setting.splitsWord;
}

std::string Label::PlainText() const { return _state->Shaped().PlainText(); }

int Label::CharacterCount() const { return _state->Shaped().CharacterCount(); }

// Needs no Reshape: the whole text stays set, so letters keep their places and size while more of
// them appear.
void Label::SetVisibleCharacters(int count) { _state->visibleCharacters = count; }

void Label::SetWarp(Warp warp) { _state->warp = std::move(warp); }

void Label::Draw(DrawList& list, const Rect& rect) {
  const TextStyle& style = _state->style;
  const float outline = style.outline / style.size;
  _state->PlaceGlyphs(rect);
  if (style.shadowColor.a > 0) _state->DrawLayer(list, {style.shadowColor, outline, style.shadowOffset});
  if (style.outlineColor.a > 0 && outline > 0) _state->DrawLayer(list, {style.outlineColor, outline});
  _state->DrawLayer(list, {.color = style.color, .isFace = true});
}

}  // namespace morvane
