#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "support/world_test.h"
#include "ui/window.h"

namespace morvane {
namespace {

class Kit : public WorldTest {
 protected:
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
  for (Touchable* button : {&behind, &primary, window.close.Get()}) Tap(button);
  primary.SetInteractable(false);
  Tap(primary);
  EXPECT_EQ(clicks, "primary close ");
}

TEST_F(Kit, ALabelFollowsTheLanguageUntilItIsGivenAnotherText) {
  auto& kept = ui::Box(scene).Label({.text = ui::Text("level", 3)});
  auto& replaced = ui::Box(scene).Label({.text = "level"});
  replaced.SetText("cat");
  ui::SetTranslator([](const std::string&) { return "Stufe {0}"; });
  ui::Retranslate();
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
  EXPECT_THAT(first.WorldPosition(), IsAt(-30, 0));
  EXPECT_THAT(last.WorldPosition(), IsAt(55, 0));
}

TEST_F(Kit, AFieldTakesWholeLettersWhileItHasTheKeyboard) {
  auto& field = ui::Box(scene).Field({.maxLength = 3});
  input::PushText("no");
  Tap(field);
  input::PushText("ёжя\bик\n");
  input::PushText("\b");
  Frames();
  EXPECT_EQ(field.Value(), "ёжи");
}

}  // namespace
}  // namespace morvane
