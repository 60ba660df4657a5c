/*
 * Keeps one process-wide table of panel factories by place, and leads the panels that a window
 * builds from it. `Make` runs each factory of a place on the window's slot, `Prepare` then records
 * which panels show at this opening, and the later steps reach only those. So `Make` comes before
 * `Prepare`, and `Prepare` before the rest.
 */
#include "dialogs/final/final_panels.h"

#include <map>

#include "dialogs/host/dialog.h"
#include "engine/core/steps.h"
#include "engine/scene/node.h"
#include "ui/window.h"

namespace morvane::dialogs {
namespace {

std::multimap<FinalPanelPlace, FinalPanelFactory>& Factories() {
  static std::multimap<FinalPanelPlace, FinalPanelFactory> factories;
  // Built at the first call, so a registration during static initialization finds it ready. Equal
  // keys stay in insertion order, which gives the panels their order.
  return factories;
}

}  // namespace

void RegisterFinalPanel(FinalPanelPlace place, FinalPanelFactory make) { Factories().emplace(place, std::move(make)); }

bool HasFinalPanels(FinalPanelPlace place) { return Factories().contains(place); }

Node* AddBottomPanelSlot(ui::Window& window) {
  if (!HasFinalPanels(FinalPanelPlace::Bottom)) return nullptr;
  return &window.Panel()
              .Group(
                  {.name = "BottomPanel", .at = ui::Bottom(kBottomPanelHeight / 2), .size = {640, kBottomPanelHeight}})
              .GetNode();
}

void FinalPanels::Follow(Dialog& window) const {
  // The callbacks keep this object's address, so it must stay in place as long as the window's
  // subscriptions do, as a member of the window does.
  window.EventShowFinish.Subscribe(&window, [this] { OnShowFinish(); });
  window.EventCloseStart.Subscribe(&window, [this] { OnCloseStart(); });
  window.EventCloseFinish.Subscribe(&window, [this] { OnCloseFinish(); });
}

void FinalPanels::Make(FinalPanelPlace place, Node& slot, FinalPanelWindow window) {
  const auto [first, last] = Factories().equal_range(place);
  // A second call would add a second set of panels, and a factory registered later doesn't reach
  // this window.
  for (auto factory = first; factory != last; ++factory) {
    _panels.push_back({.node = slot, .panel = &factory->second(slot, window)});
  }
}

template <class Step>
void FinalPanels::EachShown(Step step) const {
  for (const Made& made : _panels) {
    if (made.shown && made.node) step(*made.panel);
  }
}

bool FinalPanels::Prepare(const FinalPanelContext& context) {
  bool any = false;
  for (Made& made : _panels) {
    // A panel whose slot is gone isn't asked, and counts as hidden.
    made.shown = made.node && made.panel->Prepare(context);
    // Tested after `Prepare`, so that one shown panel doesn't keep the others from being prepared.
    any = any || made.shown;
  }
  return any;
}

void FinalPanels::OnShowStart() const {
  EachShown([](IFinalPanel& panel) { panel.OnShowStart(); });
}

void FinalPanels::OnShowFinish() const {
  EachShown([](IFinalPanel& panel) { panel.OnShowFinish(); });
}

void FinalPanels::Play(Owner owner, Action done) const {
  std::vector<ChainStep> steps;
  for (const Made& made : _panels) {
    if (!made.shown) continue;
    steps.push_back([node = made.node, panel = made.panel](Action next) {
      // A panel that went with its slot plays nothing.
      if (node) return panel->Play(std::move(next));
      // Passes the turn on; without it the chain would stop here and `done` would not run.
      next();
    });
  }
  RunInOrder(owner, std::move(steps), std::move(done));
}

bool FinalPanels::HoldsNext() const {
  bool holds = false;
  EachShown([&](IFinalPanel& panel) { holds = holds || panel.HoldsNext(); });
  return holds;
}

bool FinalPanels::TakesRoom() const {
  bool takes = false;
  EachShown([&](IFinalPanel& panel) { takes = takes || panel.TakesRoom(); });
  return takes;
}

void FinalPanels::SetButtonsActive(bool active) const {
  EachShown([active](IFinalPanel& panel) { panel.SetButtonsActive(active); });
}

void FinalPanels::OnCloseStart() const {
  EachShown([](IFinalPanel& panel) { panel.OnCloseStart(); });
}

void FinalPanels::OnCloseFinish() const {
  EachShown([](IFinalPanel& panel) { panel.OnCloseFinish(); });
}

}  // namespace morvane::dialogs
