#pragma once

#include <map>
#include <optional>
#include <vector>

#include "dialogs/host/dialog.h"
#include "economy/store/store_item_views.h"
#include "engine/tween/tween.h"
#include "frame/pools/base_pool.h"

namespace morvane {
class Rig;
class ScrollView;
}  // namespace morvane

namespace morvane::economy {

// The store: a constant section, a temporary one under it, and an expanded one that the more-offers button swaps in
// for the temporary one. It is laid out from the store document at every opening, so a new document counts from the
// next one. Items scrolled out of sight are switched off every frame.
class StoreDialog : public dialogs::Dialog {
 public:
  // The views of one section, in order.
  class Section {
   public:
    void AddItem(BaseStoreItemView& view, const StoreItemValues& values);
    void Show(Timeline& sequence, float at, bool instant) const;
    void Hide(Timeline& sequence, float at);
    float Height() const;
    bool Any() const { return !_itemsList.empty(); }
    const std::vector<Ref<BaseStoreItemView>>& GetItems() const { return _itemsList; }
    // Each view back to its pool, once.
    void Clear();

   private:
    std::vector<Ref<BaseStoreItemView>> _itemsList;
  };

  void SetDialog(Action finish);
  void CloseOnClick() { Close(false); }
  // Gone once advertising is off.
  static bool IsUnavailable(const StoreItemValues& values);

  const Section& ConstantSection() const { return _constantSection; }
  const Section& TempSection() const { return _tempSection; }
  const Section& ExpandedSection() const { return _expandedSection; }

 protected:
  void Show() override;
  void Clear() override;

 private:
  void Layout(ui::Window& window) override;
  void Update() override;
  frame::BasePool<BaseStoreItemView>& Pool(StoreItemType type);
  void GenerateItems();
  void GenerateSection(SectionType type, Section& section);
  void ShowHeader();
  void ShowDefaultSections();
  void ShowExpandedSection();
  void HideInvisibleItems();
  void OnClose();

  Ref<ScrollView> scrollRect;
  Ref<Node> closeButtonRect;
  Ref<Node> titleRect;
  Ref<Node> headerCg;
  Ref<Rig> headerSkeleton;
  Ref<Node> itemsContainerBounds;
  // Where the booster counters stand while the store is open.
  Ref<Node> countersRow;
  std::map<StoreItemType, std::optional<frame::BasePool<BaseStoreItemView>>> storeItemPools;

  std::vector<Ref<BaseStoreItemView>> _allActiveViews;
  Section _constantSection;
  Section _tempSection;
  Section _expandedSection;
  Ref<MoreItemsButton> _moreItemsButton;
  Tween _defaultSequence;
  Tween _expandedSequence;
  Tween _headerSequence;
  Action _finish;
  bool _isVisible = false;
};

// From a coin counter, or a hint that the player cannot pay for.
void ShowStoreDialog(Action finish = {});

}  // namespace morvane::economy
