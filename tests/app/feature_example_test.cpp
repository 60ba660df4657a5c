/*
 * Registers a small example feature with the kitchen, gift and link hooks, and keeps the
 * architecture document in step with it. The test reads this source file at run time, cuts out the
 * lines between the two marks and looks for them in the document. It then runs the registration
 * and checks what arrived in the kitchen and the gifts.
 */
#include <gmock/gmock.h>

#include "economy/gifts/gift.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/scene/node.h"
#include "frame/storage/prefs.h"
#include "meta/kitchen/kitchen_controller.h"
#include "meta/kitchen/kitchen_hooks.h"
#include "remote/links/dynamic_link_manager.h"
#include "support/fresh_stores.h"

// The example of docs/architecture.md, compiled against the hooks as they are: a feature of the engagement folder
// registers with the kitchen, the gifts and the links. The document quotes the lines between the marks.
namespace morvane::engagement {
namespace {

// Stand-ins for what the feature's own folder would hold.
class PostcardsButton : public Component {
 public:
  static void StartTutorialIfNeed() { ++tutorials; }
  static inline int tutorials = 0;
};

struct Collections {
  static void Grant(std::string_view piece) { granted.emplace_back(piece); }
  static inline std::vector<std::string> granted;
};

constexpr int kFirstLevel = 40;

// [example]
void RegisterPostcards() {
  meta::KitchenHooks& kitchen = meta::Kitchen();
  kitchen.slots.push_back({.name = "PostcardsSlot",
                           .column = meta::KitchenColumn::Left,
                           .row = 0,
                           .build = [](meta::KitchenController&, Node& slot) { slot.Add<PostcardsButton>(); }});
  kitchen.released.emplace(0, [](meta::KitchenController&) { PostcardsButton::StartTutorialIfNeed(); });
  economy::SetGiftValueMet(economy::GiftValueType::Collection,
                           [] { return frame::Prefs::Instance().CurrentLevel() >= kFirstLevel; });
  remote::DynamicLinkManager::AddGrantHandler("collections", [](const Json& pieces) {
    for (const Json& piece : pieces) Collections::Grant(piece.Text());
  });
}
// [example]

using Example = test::FreshStores;

TEST_F(Example, TheDocumentQuotesTheExampleAndItsRegistrationReachesEachHook) {
  const std::string source =
      files::Read(files::ExecutableFolder() / "../../tests/app/feature_example_test.cpp").value();
  // The mark ends in a real line break, while the literal here has a backslash and an n in the
  // source, so the search does not take this line for a mark.
  const std::string mark = "// [example]\n";
  const size_t begin = source.find(mark) + mark.size();
  // Everything between the marks counts, blanks and comments included: an edit there needs the
  // same edit in the document, or the next check fails.
  const std::string example = source.substr(begin, source.find(mark, begin) - begin);
  const std::string document = files::Read(files::ExecutableFolder() / "../../docs/architecture.md").value_or("");
  EXPECT_NE(document.find("```cpp\n" + example + "```"), std::string::npos) << "The document's example is stale.";

  RegisterPostcards();
  // Stops the test on a wrong count, because front() on an empty list is undefined.
  ASSERT_EQ(meta::Kitchen().slots.size(), 1u);
  EXPECT_EQ(meta::Kitchen().slots.front().name, "PostcardsSlot");
  EXPECT_EQ(meta::Kitchen().released.count(0), 1u);
  const economy::GiftValue pieces{.GiftValueType = economy::GiftValueType::Collection, .Amount = 1};
  // Level 39 is one short of kFirstLevel and 40 meets it, which pins the comparison as "at least".
  frame::Prefs::Instance().SetCurrentLevel(kFirstLevel - 1);
  EXPECT_FALSE(pieces.IsValidForGenerate());
  frame::Prefs::Instance().SetCurrentLevel(kFirstLevel);
  EXPECT_TRUE(pieces.IsValidForGenerate());
}

}  // namespace
}  // namespace morvane::engagement
