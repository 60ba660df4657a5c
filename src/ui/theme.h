#pragma once

#include "engine/text/text_style.h"

// The colours, type and measures of every screen. Layouts name these rather than numbers of their own.
namespace morvane::ui {

// A glossy material: its gradient from top to bottom and the lip below. `name` ends the names of its sprites.
struct Tone {
  const char* name;
  Color light;
  Color dark;
  Color lip;
};

inline constexpr Tone Basil{"basil", Color::Hex(0x7ED957), Color::Hex(0x3FA535), Color::Hex(0x26741F)};
inline constexpr Tone Tomato{"tomato", Color::Hex(0xF4705A), Color::Hex(0xD9382B), Color::Hex(0x97201A)};
inline constexpr Tone Cheese{"cheese", Color::Hex(0xFFDB5E), Color::Hex(0xF7A81B), Color::Hex(0xB86F0A)};
inline constexpr Tone Sky{"sky", Color::Hex(0x62C4F2), Color::Hex(0x2A8FD4), Color::Hex(0x1A5F96)};
inline constexpr Tone Cream{"cream", Color::Hex(0xFFFDF5), Color::Hex(0xFCEBC8), Color::Hex(0xD2A566)};
inline constexpr Tone Wood{"wood", Color::Hex(0xC98B4E), Color::Hex(0xA6652F), Color::Hex(0x6E3E1A)};

inline constexpr Color Ink = Color::Hex(0x4A2511);
inline constexpr Color MutedInk = Color::Hex(0x9A6B35);
inline constexpr Color EmptyCell = Color::Hex(0xEBD7B1);
inline constexpr Color Dimmer = Color::Hex(0x2A1206, 0.76f);

// Ink, for cream.
inline constexpr TextStyle Heading{.font = Font::Black, .size = 34, .color = Ink, .lineHeight = 1.1f};
inline constexpr TextStyle Body{.size = 28, .color = Ink};
inline constexpr TextStyle Caption{.size = 22, .color = MutedInk, .lineHeight = 1.15f};

// White with an outline, for a coloured shape or a picture.
constexpr TextStyle Outlined(Color outline, float size) {
  return {.font = Font::Black,
          .size = size,
          .outline = size * 0.11f,
          .outlineColor = outline,
          .shadowOffset = Vec2(0, -size * 0.06f),
          .shadowColor = outline,
          .lineHeight = 1.05f};
}

// What reads well on this material.
constexpr TextStyle On(const Tone& tone, float size) {
  return tone.light == Cream.light ? Heading.Sized(size) : Outlined(tone.lip, size);
}

inline constexpr TextStyle Title = On(Tomato, 44);
// For the dimmer, the table and dark pills.
inline constexpr TextStyle Light = Outlined(Ink, 30);

inline constexpr float kMargin = 20;
inline constexpr float kGap = 16;
inline constexpr float kSmallestTarget = 64;
inline constexpr float kWindowWidth = 580;
inline constexpr float kRoundButtonSize = 88;
inline constexpr Vec2 kButtonSize{280, 84};
inline constexpr Vec2 kPrimaryButtonSize{340, 100};

}  // namespace morvane::ui
