#pragma once

#include <optional>

#include "puzzle/mechanics/base_mechanic.h"
#include "puzzle/mechanics/base_mechanic_view.h"

namespace morvane::puzzle {

// A mechanic that puts views of one look on cells.
class BaseMechanicWithPool : public BaseMechanic {
 public:
  explicit BaseMechanicWithPool(BaseMechanicView::Look look) : _look(std::move(look)) {}

  // Makes the pool, so an override awaits this first.
  Task<> AwakeCall(frame::BreakerHelper& /*breaker*/) override {
    const auto make = [this](Node& parent) -> BaseMechanicView& {
      return parent.AddChild<BaseMechanicView>(GetNode().Name(), {}, _look);
    };
    _pool.emplace(make, GetNode());
    co_return;
  }

  BaseMechanicView* GetBaseMechanicView(LetterView& /*cell*/) override { return &Pool().Pop(); }

  frame::BasePool<BaseMechanicView>& Pool() { return _pool.value(); }

 private:
  BaseMechanicView::Look _look;
  std::optional<frame::BasePool<BaseMechanicView>> _pool;
};

}  // namespace morvane::puzzle
