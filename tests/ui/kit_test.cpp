/*
 * Builds widgets through ui::Box and ui::Window in the fixture's scene, plays touches, typed text
 * and time at them, and checks their callbacks, texts and places. Input is pushed first, and
 * frames must then run before a result is read. Tap does both for a touch, while typed text needs
 * frames of its own.
 */
#include "engine/input/input.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "support/world_test.h"
#include "ui/window.h"

namespace morvane {
namespace {

class Kit : public WorldTest {
 protected:
  // The touch goes to a point and not to the node, so something lying over the node can take it.
  static void Tap(NodeArg node) {
    input::PushDown(0, node->WorldRect().Center());
    input::PushUp(0, node->WorldRect().Center());
    Frames();
  }
};

TEST_F(Kit, AWindowsButtonsAnswerAndItsDimmerShieldsTheScreen) {
  std::string clicks;
  auto& behind = ui::Box(scene).Button({.at = ui::Bottom(60), .onClick = [&] { clicks += "behind "; }});
  ui::Window window(scene.AddChild("Window", ui::Fill()));
  window.Frame({.onClose = [&] { clicks += "close "; }});
  auto& primary = window.PrimaryButton({.onClick = [&] { clicks += "primary "; }});
  // The dimmer takes the tap meant for `behind`, so only the other two write: "primary ", then
  // "close ".
  for (Touchable* button : {&behind, &primary, window.close.Get()}) Tap(button);
  primary.SetInteractable(false);
  Tap(primary);
  EXPECT_EQ(clicks, "primary close ");
}

TEST_F(Kit, ALabelFollowsTheLanguageUntilItIsGivenAnotherText) {
  // The label keeps the key and the argument, so "Stufe {0}" with 3 becomes "Stufe 3".
  auto& kept = ui::Box(scene).Label({.text = ui::Text("level", 3)});
  auto& replaced = ui::Box(scene).Label({.text = "level"});
  replaced.SetText("cat");
  ui::SetTranslator([](const std::string&) { return "Stufe {0}"; });
  ui::Retranslate();
  // The translator is not part of the scene, so it is put back here. The labels keep their new
  // texts, as no Retranslate follows.
  ui::SetTranslator({});
  EXPECT_EQ(kept.Text(), "Stufe 3");
  EXPECT_EQ(replaced.Text(), "cat");
}

// Closed windows and idle pooled views are inactive and keep their rays: these must not go on turning there.
TEST_F(Kit, RaysTurnOnlyWhileTheirNodeIsActive) {
  Node& shown = scene.AddChild("Shown", ui::Fill());
  Node& rays = ui::Box(shown).Rays({.size = {100, 100}}).GetNode();
  Seconds(1);
  const float turned = rays.Rotation();
  EXPECT_LT(turned, 0);
  EXPECT_EQ(tween::LiveCount(), 1);
  shown.SetActive(false);
  Seconds(1);
  EXPECT_EQ(rays.Rotation(), turned);
  // The tween is gone from the count, not merely standing still.
  EXPECT_EQ(tween::LiveCount(), 0);
  shown.SetActive(true);
  Seconds(1);
  EXPECT_LT(rays.Rotation(), turned);
}

TEST_F(Kit, ARowClosesUpAroundAnInactiveChild) {
  ui::Box row = ui::Box(scene).Row({.spacing = 10});
  Node& first = row.Group({.size = {100, 10}}).GetNode();
  row.Group({.size = {500, 10}}).GetNode().SetActive(false);
  Node& last = row.Group({.size = {50, 10}}).GetNode();
  Frames();
  // The row is 100 + 10 + 50 = 160 wide and centred on 0, from -80 to 80, which puts the centres
  // at -80 + 50 = -30 and 80 - 25 = 55. Were the inactive child counted, the first would be at
  // -285.
  EXPECT_THAT(first.WorldPosition(), IsAt(-30, 0));
  EXPECT_THAT(last.WorldPosition(), IsAt(55, 0));
}

TEST_F(Kit, AFieldTakesWholeLettersWhileItHasTheKeyboard) {
  auto& field = ui::Box(scene).Field({.maxLength = 3});
  // Pushed before the tap, so the field does not have the keyboard yet and "no" is lost.
  input::PushText("no");
  Tap(field);
  // Three letters fill the field, the backspace takes the last, "и" replaces it and "к" is one too
  // many. Enter ends the editing, so the later backspace changes nothing. These letters take two
  // bytes each in UTF-8, so counting bytes would show.
  input::PushText("ёжя\bик\n");
  input::PushText("\b");
  Frames();
  EXPECT_EQ(field.Value(), "ёжи");
}

TEST_F(Kit, AFieldTellsThatEditingEndedAtEnterOrAPressElsewhereButNotAtOneOnItself) {
  auto& field = ui::Box(scene).Field({.at = ui::Top(100)});
  std::vector<std::string> ended;
  field.EditEnded.Subscribe(field, [&](const std::string& text) { ended.push_back(text); });
  Tap(field);
  input::PushText("12");
  Tap(field);
  input::PushText("\n");
  Frames();
  Tap(field);
  input::PushText("3");
  // The field kept "12" after Enter, so "3" makes it "123", which this press elsewhere reports.
  // The next tap finds no editing to end.
  Tap(ui::Box(scene).Group({.at = ui::Bottom(100), .size = {100, 100}}).GetNode());
  Tap(scene);
  EXPECT_THAT(ended, testing::ElementsAre("12", "123"));
}

TEST_F(Kit, ADropdownRaisesOnlyThePlayersChoice) {
  Node& overlay = scene.AddChild("Overlay", ui::Fill());
  std::vector<int> chosen;
  auto& dropdown = ui::Box(scene).Dropdown(
      {.entries = {"one", "two", "three"}, .at = ui::Top(200), .overlay = overlay, .onChange = [&](int index) {
         chosen.push_back(index);
       }});
  // Changes the entry shown without calling onChange: `chosen` holds only the 2 tapped later.
  dropdown.SetIndex(1);
  EXPECT_EQ(dropdown.GetNode().Find("Entry")->Get<Label>()->Text(), "two");
  Tap(dropdown);
  ASSERT_TRUE(dropdown.IsOpen());
  Node* third = overlay.Find("Entry2");
  ASSERT_NE(third, nullptr);
  EXPECT_LT(third->WorldRect().Center().y, dropdown.GetNode().WorldRect().Center().y) << "It opens downwards.";
  Tap(*third);
  EXPECT_FALSE(dropdown.IsOpen());
  EXPECT_EQ(dropdown.Index(), 2);

  Tap(dropdown);
  input::PushDown(0, {0, -500});
  input::PushUp(0, {0, -500});
  Frames();
  EXPECT_FALSE(dropdown.IsOpen()) << "A press elsewhere closes it without a choice.";
  EXPECT_THAT(chosen, testing::ElementsAre(2));
}

}  // namespace
}  // namespace morvane
