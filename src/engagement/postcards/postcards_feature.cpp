/*
 * Connects the postcards to systems that call back later: registering stores lambdas, and their
 * work happens when a gift opens, the kitchen is built, a tutorial asks for its targets, or a
 * cloud save or link arrives. For a gift box, prepare picks and holds the pieces, unlocked opens
 * those under the lock, afterFlights sends them into their pictures one picture at a time, and
 * finished frees them. These four steps share one record of the box on show, so they depend on
 * that order. The cloud, link and level callbacks ask for the current collections model at each
 * call and keep no pointer to it.
 */
#include "engagement/postcards/postcards_feature.h"

#include "dialogs/host/dialog_controller.h"
#include "dialogs/start/start_rules.h"
#include "dialogs/tutorials/tutorial_targets.h"
#include "economy/gifts/gift.h"
#include "economy/remuneration/gift_value_handlers.h"
#include "economy/remuneration/remuneration_view.h"
#include "engagement/country_pictures/country_decoration_data.h"
#include "engagement/postcards/collections.h"
#include "engagement/postcards/postcard_view.h"
#include "engagement/postcards/postcards_button.h"
#include "engagement/postcards/postcards_cache.h"
#include "engagement/postcards/postcards_dialog.h"
#include "engagement/postcards/postcards_gift.h"
#include "engagement/postcards/postcards_logic_mechanic.h"
#include "engine/text/label.h"
#include "frame/device/hardware_buttons_controller.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/prefs.h"
#include "meta/kitchen/kitchen_controller.h"
#include "meta/kitchen/kitchen_hooks.h"
#include "presentation/vfx/vfx_manager.h"
#include "puzzle/controls/flag_view.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "remote/cloud/game_state.h"
#include "remote/links/dynamic_link_manager.h"
#include "remote/share/share_render.h"
#include "ui/button.h"
#include "ui/text.h"

namespace morvane::engagement::postcards {
namespace {

using economy::remuneration::RemunerationElement;
using remote::GameState;

// Over the gift box's own hold on the back key.
constexpr int kBackKeyPriority = 110;

// The gift box on show, and the pieces it holds.
struct ShownGift {
  GiftPieces gift;
  // Until this is set, afterFlights leaves the locked pieces out. A new box starts again at false,
  // because prepare replaces the whole struct and not just the gift.
  bool unlocked = false;
};

// The gift callbacks are separate lambdas with no object in common, so they share their state
// here. It is created at first use and never destroyed, and it has room for one box at a time.
ShownGift& Shown() {
  static auto* const shown = new ShownGift;
  return *shown;
}

// Each picture in turn: its pieces fly from the prizes into it, one prize for each piece.
void FlyElementsCollection(std::vector<Ref<RemunerationElement>> sources, std::vector<PartElement*> pieces,
                           Action finish) {
  auto* view = frame::Services().Find<PostcardView>();
  // This is also where the chain of pictures ends: the last call arrives with no pieces, or with
  // no prizes left, and passes control to finish.
  if (!view || sources.empty() || pieces.empty()) return Call(finish);
  const Element* picture = &pieces.front()->GetElement();
  std::vector<PartElement*> these;
  // Moves the pieces of the first picture out and keeps the others in their order. For A1, B1, A2
  // this call takes A1 and A2 and leaves B1 for the next one. At least the front piece goes each
  // time, so the chain must end. The picture's address is read beforehand, because the front of
  // the vector changes during the erase.
  std::erase_if(pieces, [&](PartElement* piece) {
    if (&piece->GetElement() != picture) return false;
    these.push_back(piece);
    return true;
  });
  picture->GetPackage().GetCollection().SetLastPuzzleOpenedPackage(picture->GetPackage());
  // The shorter list decides. With 3 pieces and 5 prizes, 3 prizes fly now and 2 stay for the next
  // picture; with 3 pieces and 2 prizes, none stay and the next call finishes.
  const size_t taken = std::min(these.size(), sources.size());
  std::vector<Ref<RemunerationElement>> own(sources.begin(), sources.begin() + static_cast<std::ptrdiff_t>(taken));
  sources.erase(sources.begin(), sources.begin() + static_cast<std::ptrdiff_t>(taken));
  view->Show(
      [sources = std::move(sources), pieces = std::move(pieces), finish = std::move(finish)]() mutable {
        // The next picture starts only when the view calls this back. The lambda moves its
        // captures out, so it can do its work once only.
        FlyElementsCollection(std::move(sources), std::move(pieces), std::move(finish));
      },
      std::move(own), std::move(these), Shown().gift.model);
}

void RegisterGiftHandler() {
  economy::SetGiftValueMet(economy::GiftValueType::Collection, [] {
    // Both numbers are read when the question is asked, so a player who reaches the minimum level
    // later passes without a new registration. The minimum level itself is enough.
    return frame::Prefs::Instance().CurrentLevel() >= CollectionsModel::Current()->CollectionMinLvl();
  });
  economy::SetGiftValueHandler(economy::GiftValueType::Collection,
                               {.prepare =
                                    [](std::string_view place, std::string_view idCollection, economy::Gift& gift,
                                       const economy::BoxProduct& freeBox, economy::BoxProduct& lockedBox) {
                                      // Must come before the assignment below, which overwrites
                                      // the list of pieces: pieces still held from an earlier box
                                      // would keep their busy mark, with nothing left to set them
                                      // free.
                                      ReleasePieces(Shown().gift);
                                      Shown() = {.gift = PreparePieces(place, gift, freeBox, lockedBox, idCollection)};
                                    },
                                .unlocked =
                                    [](const economy::Gift&) {
                                      // Remembered apart from the opening itself, because
                                      // afterFlights runs later and has to know whether the locked
                                      // pieces may fly too.
                                      Shown().unlocked = true;
                                      OpenLockedPieces(Shown().gift);
                                    },
                                .afterFlights =
                                    [](std::vector<Ref<RemunerationElement>> prizes, Action done) {
                                      std::vector<Ref<RemunerationElement>> sources;
                                      // Turns prizes into single flights: a prize with an amount
                                      // of 3 is entered three times, to match three pieces. Null
                                      // prizes are skipped, and a negative amount counts as 0.
                                      for (const Ref<RemunerationElement>& prize : prizes) {
                                        if (prize)
                                          sources.insert(sources.end(), std::max(prize->Value().Amount, 0), prize);
                                      }
                                      std::vector<PartElement*> pieces;
                                      for (PartElement* piece : Shown().gift.pieces) {
                                        // Pieces under the lock stay out unless the player
                                        // unlocked them, since they have not been opened and must
                                        // not be seen flying into a picture.
                                        if (Shown().unlocked || piece->Use == UsePartElementType::BusyWithoutLock)
                                          pieces.push_back(piece);
                                      }
                                      FlyElementsCollection(std::move(sources), std::move(pieces), std::move(done));
                                    },
                                .finished = [] { ReleasePieces(Shown().gift); }});
}

void RegisterKitchen() {
  meta::KitchenHooks& kitchen = meta::Kitchen();
  kitchen.slots.push_back({.name = "PostcardsSlot",
                           .column = meta::KitchenColumn::Left,
                           .row = 0,
                           .build = [](meta::KitchenController& home, Node& slot) {
                             home.AddBlockable(*slot.Add<PostcardsButton>().button);
                           }});
  // The first turn: the other buttons' tutorials wait while this one shows.
  kitchen.released.emplace(0, [](meta::KitchenController&) {
    if (PostcardsButton* button = PostcardsButton::Current()) {
      button->PlayTutorialIfNeed();
      button->ReminderAnimation();
    }
  });
  // The book is big, and the kitchen shows it seldom: it goes with the kitchen.
  kitchen.finishHidden.push_back([](meta::KitchenController&) { dialogs::Host().Destroy<PostcardsDialog>(); });
}

void RegisterTutorials() {
  using dialogs::TutorialTypeDialog;
  dialogs::RegisterTutorialTargets(TutorialTypeDialog::PostcardsButtonKitchen, [](auto& targets) {
    if (PostcardsButton* button = PostcardsButton::Current()) targets.push_back(button);
  });
  // The dialog is looked up at every call and not captured, because RegisterKitchen has it
  // destroyed when the kitchen is hidden. A stored pointer would outlive it. While there is no
  // dialog, the tutorials simply get no targets.
  const auto book = [] { return dialogs::Host().Find<PostcardsDialog>(); };
  dialogs::RegisterTutorialTargets(TutorialTypeDialog::PostcardsDialog, [book](auto& targets) {
    if (PostcardsDialog* dialog = book()) targets.push_back(&dialog->GetAmountFinishedView());
  });
  dialogs::RegisterTutorialTargets(TutorialTypeDialog::PostcardsDialogEverydayReward, [book](auto& targets) {
    PostcardsDialog* dialog = book();
    if (!dialog) return;
    ButtonsPostCardsView& buttons = dialog->GetButtonsPostCardsView();
    targets.push_back(&buttons);
    targets.push_back(buttons.everyDayRewardView.Get());
    targets.push_back(&dialog->GetAmountFinishedView());
  });
  // On the game screen, the kitchen's button once the player owns a piece and the tutorials have begun.
  dialogs::AddFeatureActivity(dialogs::FeatureActivity::KitchenButtonTutorialDue, [] {
    const std::shared_ptr<CollectionsModel> model = CollectionsModel::Current();
    return model->IsAvailableTutorial() && model->GetCollections().IsAnyVisible();
  });
}

void RegisterCloudSection() {
  using Value = GameState::TypeValue;
  GameState::AddSection({.values = {Value::AmountPicturesFromCollections, Value::PicturesFromCollectionsData},
                         .local =
                             [](Value value) {
                               int amount = 0;
                               // One call yields both values: it returns the pictures and fills in
                               // the amount on the way. It therefore has to run before the amount
                               // is read, even when only the amount was asked for.
                               std::string pictures = CollectionsModel::Current()->GetCollections().ToGameState(amount);
                               return value == Value::AmountPicturesFromCollections ? std::to_string(amount) : pictures;
                             },
                         .apply =
                             [](const GameState& applied) {
                               // The saved state goes in first, so that the pictures prepared
                               // below belong to the collections just restored. The mechanic may
                               // not exist at this moment, and then only the state is updated.
                               CollectionsModel::Current()->GetCollections().UpdateState(
                                   applied.AmountPicturesFromCollections(), applied.PicturesFromCollectionsData());
                               if (auto* mechanic = frame::Services().Find<PostcardsLogicMechanic>())
                                 mechanic->PrepareCollections();
                             }});
}

void RegisterLinksAndSharing() {
  remote::DynamicLinkManager::AddGrantHandler("collections", [](const Json& collections) {
    for (const Json& collection : collections) {
      CollectionsModel::Current()->GetCollections().SetDynamicLinkCollection(collection);
    }
  });
  remote::ShareRender::SetCardProvider({
      .title =
          [](const remote::SharedPostcard& postcard, Label& title) {
            // The package's name doubles as the country's name. When it parses as no country, the
            // title falls back to the raw package text, and the flag below to an empty sprite.
            const auto country = CountryDecorationData::ValueCountries().Parse(postcard.package);
            ui::SetText(title,
                        country ? std::string(CountryDecorationData::TypeDomains().Name(*country)) : postcard.package);
          },
      .flag =
          [](const remote::SharedPostcard& postcard) {
            const auto country = CountryDecorationData::ValueCountries().Parse(postcard.package);
            return country ? Sprite(puzzle::FlagView::CountrySprite(static_cast<int>(*country))) : Sprite();
          },
      .picture =
          [](const remote::SharedPostcard& postcard) {
            // A picture that the cache cannot give becomes an empty sprite, so the card is still
            // drawn.
            return PostcardsLogicMechanic::CacheSprites().GetSprite(postcard.name, postcard.url).value_or(Sprite());
          },
  });
}

}  // namespace

// Call this once. The kitchen's slot and its hidden hook are appended to lists, so a second call
// would add a second postcards button and a second hook.
void RegisterPostcards() {
  RegisterGiftHandler();
  RegisterKitchen();
  RegisterTutorials();
  RegisterCloudSection();
  RegisterLinksAndSharing();
}

void AddPostcardViewChecks(PostcardView& view) {
  // Both lambdas stay registered beyond this call, so they hold a ref and test it before each use,
  // not a plain reference to the view.
  const Ref<PostcardView> ref = view;
  frame::Services().VfxManager().AddBusyCheck(view, [ref] { return ref && ref->IsActivity(); });
  frame::Services().HardwareButtonsController().AddHandler(view, kBackKeyPriority, [ref] {
    if (!ref || !ref->IsActivity()) return false;
    // The opening plays out first; then the key closes the postcard as its cross does, without the cross's sound.
    if (!ref->IsProcessing()) ref->Close();
    // True also while the opening still plays and nothing was closed: the press counts as used,
    // and does not go on to the gift box beneath.
    return true;
  });
}

void AddPostcardsMechanics(puzzle::MechanicsManager& manager) {
  manager.Add<PostcardsLogicMechanic>(puzzle::Mechanic::Postcard);
}

}  // namespace morvane::engagement::postcards
