/*
 * Keeps the tester's gift states, stores them and shows them in rows. A change alters the list in
 * _giftStates first; SaveGiftStates then stores the list and writes its override text to the
 * settings, and RefreshGifts fills the rows from it. InitGifts builds the list that the other
 * methods work on, so it has to run first.
 */
#include <algorithm>

#include "frame/storage/game_settings.h"
#include "testpanel/test_dialog.h"
#include "ui/widgets.h"

namespace morvane::testpanel {
namespace {

frame::LocaleDataBase& Settings() { return frame::GameSettings::Instance().LocaleDataBase; }

}  // namespace

void TestDialog::InitGifts() {
  _giftStates = LoadGiftStates();
  for (const std::string& name : GiftValueTypeNames()) _giftStates.AddState({.Name = name});
  SaveGiftStates();
  RefreshGifts();
}

void TestDialog::SaveGiftStates() {
  testpanel::SaveGiftStates(_giftStates);
  Settings().TestGiftBoxValues.SetValue(_giftStates.OverrideText());
}

// At least one kind always stays on: switching off the last one puts ten coins back.
void TestDialog::ChangeGiftItemState(TestGiftItemState state) {
  _giftStates.UpdateState(state);
  const auto& states = _giftStates.States();
  if (!std::ranges::any_of(states, &TestGiftItemState::IsEnabled))
    _giftStates.UpdateState({.Name = GiftValueTypeNames().front(), .Amount = 10, .IsEnabled = true});
  SaveGiftStates();
  RefreshGifts();
}

void TestDialog::RefreshGifts() {
  const bool on = Settings().TestOverrideGiftParamsEnabled.Value();
  giftOverride->SetOn(on);
  giftRowsNode->SetActive(on);
  // Row and name share one index, so GiftValueTypeNames needs at least as many entries as there
  // are rows.
  for (size_t index = 0; index < giftRows.size(); ++index) {
    const TestGiftItemState state = _giftStates.GetState(GiftValueTypeNames()[index]);
    giftRows[index].enabled->SetOn(state.IsEnabled);
    giftRows[index].locked->SetOn(state.IsLocked);
    ShowIn(*giftRows[index].amount, std::to_string(state.Amount));
  }
}

}  // namespace morvane::testpanel
