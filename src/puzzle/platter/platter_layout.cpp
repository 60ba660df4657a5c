/*
 * Builds the nodes of the platter, its letters, the line, the panel of recruited letters and the
 * tap mode buttons, and fills the references that their logic uses. Sizes set here enter into that
 * logic, such as the radius of the letter circle and the reach of a letter's hit area.
 */
#include "engine/gfx/line.h"
#include "puzzle/platter/first_level_tutorial_view.h"
#include "puzzle/platter/letter_select_view.h"
#include "puzzle/platter/path_drawer.h"
#include "puzzle/platter/platter.h"
#include "puzzle/platter/recruited_panel.h"
#include "puzzle/platter/selection_mode_switcher.h"
#include "ui/box.h"

namespace morvane::puzzle {

void Platter::Layout() {
  ui::Box platter(this);
  platter.Image({.name = "Board", .sprite = "platter/board"});
  pizza = platter.Group({.name = "Pizza", .at = ui::Fill()});
  // FillCommonLetters takes half this height as the outer limit of the circle, so a change here
  // moves the letters.
  letters = platter.Group({.name = "Letters", .size = {272, 272}});
  // Added to the letters' holder before any letter is, which keeps the line beneath them.
  pathDrawer = ui::Box(letters).Add<puzzle::PathDrawer>({.name = "Path"});
  firstLevelTutorialView =
      platter.Add<puzzle::FirstLevelTutorialView>({.name = "Guide", .size = GetNode().Size()}, *this);
  recruitedPanel = platter.Add<puzzle::RecruitedPanel>({.name = "TracedWord", .at = ui::Top(-38), .size = {440, 72}});
  selectionModeSwitcher = platter.Add<puzzle::SelectionModeSwitcher>({.name = "TapMode", .at = ui::Fill()}, *this);
}

void LetterSelectView::OnCreate() {
  constexpr float kGlyphSize = 62;
  GetNode().SetSize(Vec2(2 * kRadiusVisibleArea));
  ui::Box letter(this);
  letter.Image({.name = "Disc", .sprite = "platter/letter"});
  glyph = letter.Label(
      {.name = "Glyph", .style = ui::On(ui::Cream, kGlyphSize), .at = ui::Center(0, 2), .size = {96, 110}});

  // A second disc with its own glyph lies over the resting one. Fading this one node in or out
  // changes the whole look, lettering included.
  ui::Box selected(letter.Image({.name = "Selected", .sprite = "platter/letter_selected"}));
  selectedGlyph = selected.Label(
      {.name = "Glyph", .style = ui::On(ui::Basil, kGlyphSize - 4), .at = ui::Center(0, 3), .size = {96, 110}});
  stroke = selected;
  // At scale 1 it reaches 4 units beyond the disc of 100 on each side. Being a node of its own, it
  // can be resized without changing the visible letter.
  letterSelectPointerHandler = letter.Add<Touchable>({.name = "HitArea", .size = {108, 108}});
}

void PathDrawer::OnCreate() {
  // Both lines get the same points; the core comes second and is narrower, 19 against 28, so the
  // edge shows 4.5 on either side.
  edge = GetNode().AddChild<Line>("Edge", {}, 28);
  edge->SetColor(ui::Cream.light);
  core = GetNode().AddChild<Line>("Core", {}, 19);
  core->SetColor(ui::Basil.dark);
}

void RecruitedPanel::Layout() {
  requiredBackground = ui::Box(this).Pill({.name = "Plate", .at = ui::Center(0, -3), .size = {0, 68}});
  // The plate starts without width and fully transparent, so an empty panel shows nothing.
  requiredBackground->SetAlpha(0);
}

void SelectionModeSwitcher::OnCreate() {
  buttons = ui::Box(this).Add<AlternativeEnterButtons>({.name = "Buttons", .size = GetNode().Size()});
  ui::Box box(buttons);
  // The platter also uses this node as the target of the guiding hand after a word's last letter.
  buttons->checkButton = box.RoundButton({.name = "CheckWord",
                                          .icon = "ui/icon_check",
                                          .tone = ui::Basil,
                                          .at = ui::Center(258, 160),
                                          .size = {104, 104},
                                          .onClick = [this] { PushCheckButton(); }})
                             .GetNode();
  buttons->exitButton = box.RoundButton({.name = "DropWord",
                                         .icon = "ui/icon_close",
                                         .tone = ui::Tomato,
                                         .at = ui::Center(-258, 160),
                                         .onClick = [this] { PushExitButton(); }})
                            .GetNode();
  buttons->infoButton = box.RoundButton({.name = "TapModeInfo",
                                         .icon = "platter/icon_question",
                                         .tone = ui::Sky,
                                         .at = ui::Center(262, -160),
                                         .size = {76, 76},
                                         .onClick = [this] { ShowTutorial(); }})
                            .GetNode();
  // Hidden once all three buttons are in place, as play starts outside tap mode.
  buttons->GetNode().SetActive(false);
}

}  // namespace morvane::puzzle
