/*
 * Checks a pizza that grows word by word, from the random draws through the recipe made of them to
 * the pieces shown on screen. A seed and a word count determine the recipe, and the saved text
 * holds the number of opened words and the seed. A level can therefore be resumed by building the
 * recipe again and showing the pieces up to that word. The formula tests work on the recipe alone,
 * while the view tests run a Pizza against a PizzaView in the world and let time pass with RunFor.
 */
#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "engine/util/clock.h"
#include "mechanics/pizza/formula_pizza.h"
#include "mechanics/pizza/pizza.h"
#include "mechanics/pizza/pizza_view.h"
#include "support/fresh_stores.h"
#include "ui/place.h"

namespace morvane::mechanics {
namespace {

using Component = ComponentsPizza::Components;

// Starts a fresh generator on each call, so that the result depends on the arguments alone and two
// calls can be compared. The descriptions are returned by value because the formula ends with the
// call.
std::vector<FormulaPizza::Description> Recipe(int seed, int words,
                                              const PizzaFormulaSettings& settings = PizzaFormulaSettings::Default()) {
  FormulaPizza formula(settings);
  PizzaRandom random(seed);
  formula.NumberInitialization(random, words);
  return formula.Descriptions();
}

// Leaves out the two leading entries, the dough and the sauce. The recipe must hold at least these
// two, or the range would start beyond its end.
std::vector<FormulaPizza::Description> Toppings(const std::vector<FormulaPizza::Description>& recipe) {
  return {recipe.begin() + 2, recipe.end()};
}

TEST(PizzaRandomTest, GivesTheSameDrawsForTheSameSeedAndStaysInRange) {
  PizzaRandom first(777);
  PizzaRandom second(777);
  for (int i = 0; i < 200; ++i) {
    // The upper bound is excluded, so this draws from -3 to 8.
    const int drawn = first.Next(-3, 9);
    EXPECT_EQ(drawn, second.Next(-3, 9));
    EXPECT_GE(drawn, -3);
    EXPECT_LT(drawn, 9);
    const double unit = first.NextDouble();
    EXPECT_EQ(unit, second.NextDouble());
    EXPECT_GE(unit, 0);
    EXPECT_LT(unit, 1);
  }
  // An empty range still takes its step, so the draws that follow do not depend on it.
  PizzaRandom empty(5);
  PizzaRandom full(5);
  EXPECT_EQ(empty.Next(4, 4), 4);
  // The drawn value does not matter here, only that the generator moves on by one step as the
  // empty range did.
  full.Next(0, 10);
  EXPECT_EQ(empty.Next(0, 1000), full.Next(0, 1000));
}

TEST(FormulaPizzaTest, TheSameSeedAndWordCountGiveTheSameRecipe) {
  EXPECT_EQ(Recipe(777, 5), Recipe(777, 5));
  EXPECT_NE(Recipe(777, 5), Recipe(778, 5));
}

// Every word from the second on brings its own group of toppings, the earlier groups one topping more when they
// do not share out evenly, and the last topping comes with the last word.
TEST(FormulaPizzaTest, CutsTheToppingsIntoOneGroupForEachWordAfterTheFirst) {
  for (const int words : {2, 3, 5, 8, 12}) {
    for (int seed = 0; seed < 40; ++seed) {
      const std::vector<FormulaPizza::Description> recipe = Recipe(seed, words);
      // The dough belongs to word 0 and so is there before anything is solved; the first word
      // brings the sauce. Toppings therefore start at word 2.
      ASSERT_EQ(recipe[0].ComponentType, Component::Basics);
      ASSERT_EQ(recipe[0].IdWord, 0);
      ASSERT_EQ(recipe[1].ComponentType, Component::Sauces);
      ASSERT_EQ(recipe[1].IdWord, 1);

      const std::vector<FormulaPizza::Description> toppings = Toppings(recipe);
      const int count = static_cast<int>(toppings.size());
      // With 5 words and 14 toppings there are 4 groups: 14 / 4 gives 3 for each and 2 left over,
      // so words 2 and 3 bring 4 toppings and words 4 and 5 bring 3.
      const int perWord = count / (words - 1);
      const int remainder = count % (words - 1);
      std::map<int, int> groups;
      for (size_t i = 0; i < toppings.size(); ++i) {
        ++groups[toppings[i].IdWord];
        if (i > 0) ASSERT_GE(toppings[i].IdWord, toppings[i - 1].IdWord) << "in recipe order";
      }
      // The loop is skipped when there are fewer toppings than groups. Reading groups[word] adds
      // an empty entry for a word that has none, which would spoil the exact comparison below.
      for (int word = 2; word <= words && perWord > 0; ++word) {
        EXPECT_EQ(groups[word], perWord + (word - 2 < remainder ? 1 : 0)) << words << " words, seed " << seed;
      }
      // Too few toppings to go round are not spread out: 8 toppings in a level of 12 words give 8
      // / 11 = 0 for each word, and word 2 brings them all.
      if (perWord == 0) EXPECT_THAT(groups, testing::ElementsAre(testing::Pair(2, count)));
      EXPECT_EQ(groups.rbegin()->first, perWord > 0 ? words : 2);
    }
  }
}

// One word leaves no group to divide the toppings among. They still get word 2, a number that such
// a level does not reach by solving its word.
TEST(FormulaPizzaTest, AOneWordLevelGivesEveryToppingTheSecondWord) {
  for (const FormulaPizza::Description& topping : Toppings(Recipe(9, 1))) EXPECT_EQ(topping.IdWord, 2);
}

// The layers come in order, each kind of a layer once and in one run of its full count, and the cheese is one kind of
// which only the first piece outlasts the oven.
TEST(FormulaPizzaTest, LaysEachKindOnceInLayersAndMeltsAllButTheFirstCheese) {
  const PizzaFormulaSettings& settings = PizzaFormulaSettings::Default();
  for (int seed = 0; seed < 60; ++seed) {
    const std::vector<FormulaPizza::Description> toppings = Toppings(Recipe(seed, 6));
    std::vector<std::pair<Component, int>> runs;
    for (const FormulaPizza::Description& piece : toppings) {
      // A change of layer or kind starts a new run. If the pair is already in the list, the kind
      // was either drawn again or split by another one.
      if (runs.empty() || runs.back() != std::pair(piece.ComponentType, piece.Kind)) {
        ASSERT_TRUE(std::ranges::find(runs, std::pair(piece.ComponentType, piece.Kind)) == runs.end())
            << "a kind drawn twice, seed " << seed;
        // Equal layers are allowed because one layer may hold several kinds in a row. The
        // comparison relies on the order in which the enum declares the layers.
        if (!runs.empty()) ASSERT_GE(piece.ComponentType, runs.back().first) << "layers out of order";
        runs.emplace_back(piece.ComponentType, piece.Kind);
      }
    }
    std::vector<FormulaPizza::Description> cheese;
    std::ranges::copy_if(toppings, std::back_inserter(cheese), [](const FormulaPizza::Description& piece) {
      return piece.ComponentType == Component::Cheese;
    });
    ASSERT_FALSE(cheese.empty());
    EXPECT_FALSE(cheese.front().CookingHide);
    // The pieces of cheese share the middle as their place after cooking, so those after the first
    // must hide or they would lie on top of it.
    for (size_t i = 0; i < cheese.size(); ++i) {
      EXPECT_TRUE(cheese[i].CenterPositionCooking);
      if (i > 0) EXPECT_TRUE(cheese[i].CookingHide);
    }
    for (const auto& [component, kind] : runs) {
      if (component == Component::Cheese) continue;
      const auto pieces = std::ranges::count_if(toppings, [&](const FormulaPizza::Description& piece) {
        return piece.ComponentType == component && piece.Kind == kind;
      });
      // A kind whose configured count is zero or less is still laid once.
      EXPECT_EQ(pieces, std::max(settings.MaxCountElement(component, kind), 1));
    }
  }
}

TEST(FormulaPizzaTest, TheCheeseLeftOverBecomesHerbs) {
  PizzaFormulaSettings settings;
  settings.MinCountElementType = 0;
  // With the other shares at zero, any herb that turns up can only come from cheese that could not
  // be laid.
  settings.PercentFlesh = settings.PercentProduce = settings.PercentFragrant = 0;
  settings.PercentCheese = 1;
  settings.MaxCountElementType = 1;
  for (int seed = 0; seed < 20; ++seed) {
    // One word: between 5 and 10 pieces of cheese are asked for, of which one kind gives a single piece.
    const std::vector<FormulaPizza::Description> toppings = Toppings(Recipe(seed, 1, settings));
    const auto herbs = std::ranges::count_if(toppings, [](const FormulaPizza::Description& piece) {
      return piece.ComponentType == Component::FragrantHerb;
    });
    EXPECT_EQ(toppings.size() - herbs, 1u);
    // At the least, 5 pieces are asked for and 1 is laid as cheese, which leaves 4 to become
    // herbs.
    EXPECT_GE(herbs, 4);
  }
}

TEST(FormulaPizzaTest, EndsWhenALayerRunsOutOfKinds) {
  PizzaFormulaSettings settings;
  // A share so large that the layer cannot supply it. The meat has to stop at 45 pieces rather
  // than repeat a kind or go on drawing.
  settings.PercentFlesh = 50;
  const std::vector<FormulaPizza::Description> toppings = Toppings(Recipe(3, 4, settings));
  const auto meat = std::ranges::count_if(
      toppings, [](const FormulaPizza::Description& piece) { return piece.ComponentType == Component::Flesh; });
  EXPECT_EQ(meat, 3 * 15);
}

TEST(PizzaTest, ReadsOnlyTheTextThatItWrites) {
  struct Case {
    std::string_view text;
    std::optional<std::pair<int, int>> read;
  };
  // The text is a count of opened words, which may not be negative, and a seed, which may. Exactly
  // two fields are accepted, and a seed too large for an int is refused instead of being cut down.
  for (const auto& [text, read] : std::initializer_list<Case>{{"3;777", std::pair(3, 777)},
                                                              {"0;-5", std::pair(0, -5)},
                                                              {"", std::nullopt},
                                                              {"3", std::nullopt},
                                                              {"3;", std::nullopt},
                                                              {";777", std::nullopt},
                                                              {"-1;777", std::nullopt},
                                                              {"3;777;1", std::nullopt},
                                                              {"three;777", std::nullopt},
                                                              {"3;99999999999", std::nullopt}}) {
    const auto parsed = Pizza::Parse(text);
    EXPECT_EQ(parsed.has_value(), read.has_value()) << text;
    // Compared only when both sides hold a value, so that a wrong parse is reported by the check
    // above and an empty optional is never read.
    if (parsed && read) EXPECT_EQ(std::pair(parsed->countOpen, parsed->seed), *read) << text;
  }
}

class PizzaStoresTest : public test::FreshStores {};

TEST_F(PizzaStoresTest, ANewPizzaTakesItsSeedFromTheClockAndADamagedOneStartsAfresh) {
  Pizza pizza;
  pizza.SetPizza("", 4);
  EXPECT_EQ(pizza.CountOpen(), 0);
  // The seed is the current time in whole seconds since the Unix epoch, so both reads of the clock
  // must fall in the same second.
  EXPECT_EQ(pizza.Seed(), static_cast<int>((Clock::Now() - DateTime::UnixEpoch()).TotalSeconds()));
  pizza.NextOpen(false);
  pizza.NextOpen(false);
  EXPECT_EQ(pizza.ToString(), fmt::format("2;{}", pizza.Seed()));

  // A damaged seed discards the count as well. Keeping 2 opened words with a new seed would show
  // toppings the player never saw.
  pizza.SetPizza("2;garbage", 4);
  EXPECT_EQ(pizza.CountOpen(), 0);

  pizza.SetPizza("5;777", 6);
  EXPECT_EQ(pizza.ToString(), "5;777");
  // The word count is not part of the saved text. The caller has to pass the same one again, or
  // the toppings would be grouped differently.
  EXPECT_EQ(pizza.Formula().Descriptions(), Recipe(777, 6));
}

class PizzaViewTest : public test::FreshStores {
 protected:
  PizzaView& view = world::Root().AddChild<PizzaView>("PizzaView", ui::Center().Sized(404, 404));
  // Declared after the view, because its initialiser needs the view reference to be bound already.
  Pizza pizza{&view};

  // Keeps the order of the toppings, so that two lists match only if each piece lies where it lay
  // before.
  std::vector<Vec2> ShownPlaces() const {
    std::vector<Vec2> places;
    for (const ComponentPizza* piece : view.Toppings()) {
      if (piece->Activity()) places.push_back(piece->GetNode().Position());
    }
    return places;
  }

  // Counts what should be on the pizza once that word is open. The difference between two
  // neighbouring words is the group of the later one.
  int ToppingsUpTo(int word) const {
    return static_cast<int>(std::ranges::count_if(
        view.Toppings(), [word](const ComponentPizza* piece) { return piece->IdWord() <= word; }));
  }
};

TEST_F(PizzaViewTest, AResumedLevelShowsItsToppingsAtOnceWhereTheFirstPlayPutThem) {
  pizza.SetPizza("1;777", 6);
  EXPECT_TRUE(view.Basic().Activity());
  EXPECT_TRUE(view.Sauce().Activity());
  EXPECT_EQ(view.ShownToppings(), 0) << "The first word brings the sauce alone.";
  pizza.NextOpen(false);
  pizza.NextOpen(false);
  pizza.NextOpen(false);
  // Gives the pieces of three words time to drop, so that their final places are read and not
  // points on the way down.
  RunFor(3);
  const std::vector<Vec2> played = ShownPlaces();
  EXPECT_EQ(static_cast<int>(played.size()), ToppingsUpTo(4));

  pizza.Clear();
  pizza.SetPizza("4;777", 6);
  // No time passes after the second SetPizza, so the pieces must already lie at their final
  // places, exactly where the dropped ones ended.
  EXPECT_EQ(ShownPlaces(), played);
  for (const ComponentPizza* piece : view.Toppings()) {
    // The farthest point of a piece is taken as its distance from the middle plus half its width.
    // One unit of slack is allowed at the rim.
    const float reach = glm::length(piece->GetNode().Position()) + piece->GetNode().Width() / 2;
    EXPECT_LE(reach, piece->GetNode().Parent()->Width() / 2 + 1) << "Every piece lies on the pizza.";
  }
}

TEST_F(PizzaViewTest, TheLastWordLetsTheLevelGoOnShortlyBeforeItsToppingsHaveLanded) {
  pizza.SetPizza("4;777", 6);
  const int group = ToppingsUpTo(5) - ToppingsUpTo(4);
  bool goesOn = false;
  // The caller says which word is the last. Here it is the fifth of six, so the group that drops
  // is that of word 5.
  pizza.NextOpen(true, [&] { goesOn = true; });
  // The pieces drop 0.1 s apart, and the level goes on 0.7 s before the last would have.
  const float wait = std::max(0.f, 0.1f * static_cast<float>(group) - 0.7f);
  // A group of 12 gives a wait of 1.2 - 0.7 = 0.5 s, checked at 0.45 s and again at 0.55 s. Up to
  // 7 pieces give no wait, and only the later check applies.
  if (wait > 0) {
    RunFor(wait - 0.05f);
    EXPECT_FALSE(goesOn);
  }
  RunFor(0.1f);
  EXPECT_TRUE(goesOn);
}

TEST_F(PizzaViewTest, CookingLeavesOnlyTheFirstCheeseUprightInTheMiddle) {
  pizza.SetPizza("6;123", 6);
  view.CookingMoment();
  int visibleCheese = 0;
  for (const ComponentPizza* piece : view.Toppings()) {
    if (piece->Description().ComponentType != ComponentsPizza::Components::Cheese) continue;
    // Cooking hides a piece by its alpha, so the count goes by what can be seen and not by whether
    // the piece is active.
    if (piece->GetNode().Alpha() == 0) continue;
    ++visibleCheese;
    EXPECT_EQ(piece->GetNode().Position(), Vec2{});
    EXPECT_EQ(piece->GetNode().Rotation(), 0);
  }
  EXPECT_EQ(visibleCheese, 1);
}

TEST_F(PizzaViewTest, SpicesFallOnlyOnAPizzaThatShows) {
  pizza.SetPizza("0;5", 3);
  const auto spices = [&] {
    int count = 0;
    // A std::function, because the lambda has to call itself by name to go down through the
    // children.
    const std::function<void(Node&)> visit = [&](Node& node) {
      if (node.Name() == "Spice") ++count;
      for (int i = 0; i < node.ChildCount(); ++i) visit(node.Child(i));
    };
    visit(view.GetNode());
    return count;
  };
  view.PlaySpicesShow(TypeSpice::PepperB);
  const int onDough = spices();
  EXPECT_THAT(onDough, testing::AllOf(testing::Ge(1), testing::Le(2)));
  EXPECT_EQ(view.Basic().GetNode().Child(0).Name(), "Spice") << "under the sauce";

  pizza.Clear();
  RunFor(0.1f);
  EXPECT_EQ(spices(), 0);
}

}  // namespace
}  // namespace morvane::mechanics
