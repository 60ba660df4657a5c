#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialogs/host/dialog_controller.h"
#include "economy/store/store_dialog.h"
#include "engine/scene/node.h"
#include "remote/config/remote_configs_manager.h"
#include "support/fresh_stores.h"

namespace morvane::economy {
namespace {

// A store of `count` plain video items in its first section.
std::string ManyItems(int count) {
  std::string items;
  for (int item = 0; item < count; ++item) {
    items += fmt::format(R"({}{{"item_type": "Usual", "item_id": "item{}", "item_view": {{"title": [
        {{"language": "En", "value": "Coins"}}]}}, "item_content": {{"values": [{{"type": "Coins", "amount": 10}}],
        "product": {{"android": {{"type": "Rewarded", "price_int": 1}}}}}}}})",
                         item ? "," : "", item);
  }
  return fmt::format(R"({{"shop_sections": [{{"section_id": "ConstantSection", "section_items": [{}]}}]}})", items);
}

class StoreOpening : public test::FreshStores {
 protected:
  StoreOpening() { AddWindowHost(); }
  ~StoreOpening() override { economy::kStoreSettings.Shell().RemoveTestValue(); }
};

// Each label of the store subscribes to the change of language: that once copied every earlier subscription, and
// a store of thousands of items took a minute to open. It now takes a step per item; here all of them are laid out.
TEST_F(StoreOpening, AStoreOfThousandsOfItemsOpensWithEveryItemInItsPlace) {
  constexpr int kItems = 3000;
  economy::kStoreSettings.Shell().SetTestValue(ManyItems(kItems));
  ShowStoreDialog();
  RunFor(1.5f);
  const Node* first = dialogs::Host().GetNode().Find("item0");
  ASSERT_NE(first, nullptr);
  const Node& list = *first->Parent();
  std::vector<int> order;
  float above = first->WorldRect().max.y;
  for (int child = 0; child < list.ChildCount(); ++child) {
    const Node& item = list.Child(child);
    if (!item.IsActive() || !item.Name().starts_with("item")) continue;
    order.push_back(std::stoi(item.Name().substr(4)));
    EXPECT_LE(item.WorldRect().max.y, above + 0.5f) << item.Name();
    above = item.WorldRect().min.y;
  }
  ASSERT_EQ(order.size(), static_cast<size_t>(kItems));
  EXPECT_TRUE(std::ranges::is_sorted(order));
}

}  // namespace
}  // namespace morvane::economy
