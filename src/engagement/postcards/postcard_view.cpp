/*
 * Shows one postcard: the picture under its four covers, the title, the caption and the buttons. A
 * gift's pieces fly onto their covers and lift them, and the finished look follows when no cover
 * is left; a picture shown by itself fades in as it stands. Both ways pass through PrepareLook and
 * keep their animation in _sequence, which the next show or close kills. While _isProcessing is
 * set, a click cannot close the view. Closing fades the view out, lets go of the picture and its
 * model, and then runs the finish callback.
 */
#include "engagement/postcards/postcard_view.h"

#include "analytics/reports/collection_reports.h"
#include "economy/remuneration/remuneration_view.h"
#include "engagement/country_pictures/country_decoration_data.h"
#include "engagement/postcards/collections.h"
#include "engagement/postcards/postcards_cache.h"
#include "engagement/postcards/postcards_logic_mechanic.h"
#include "engine/gfx/image.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/effects.h"
#include "presentation/widgets/info_header.h"
#include "puzzle/controls/flag_view.h"
#include "remote/share/share_render.h"
#include "ui/button.h"
#include "ui/text.h"
#include "ui/theme.h"

namespace morvane::engagement::postcards {
namespace {

using presentation::AudioManager;
using presentation::SoundType;

constexpr float kFade = 0.3f;
// The picture's tilt while it is unfinished, and the one it turns to when the last cover is
// lifted.
constexpr float kDefaultRotation = -4;
constexpr float kShowRotation = 2;
constexpr float kPieceSize = 96;
// Where the share button stands when the book's button is beside it.
constexpr float kShareBesideBook = 60;
constexpr Color kTitleNotFinished = Color::Hex(0xFFE3D6);
constexpr Color kTitleFinished = Color::Hex(0xFFFFFF);

}  // namespace

// A piece's cover.

void PuzzleMaskView::ReInit(const PartElement& piece) {
  // An opened piece stays covered while a gift holds it, so the flight still has a cover to lift.
  _isVisible = !piece.IsOpened() || piece.Use != UsePartElementType::Free;
  GetNode().SetAlpha(_isVisible ? 1 : 0);
}

Tween PuzzleMaskView::Hide() {
  // The flag falls at the call, not at the end of the fade, because Show reads it to decide
  // whether the picture is complete.
  _isVisible = false;
  return tween::Fade(*this, 0, kFade).SetEase(Ease::OutQuad);
}

void IconPuzzlesMaskView::ReInit(const Element& element) {
  for (int i = 0; i < 4; ++i) masks[i]->ReInit(element.Piece(i));
}

// Goes by the opened state alone and leaves out Use, so closing in the middle of a flight uncovers
// the pieces already won. The visible flags stay as they were.
void IconPuzzlesMaskView::ReInitOpened(const Element& element) {
  for (int i = 0; i < 4; ++i) masks[i]->GetNode().SetAlpha(element.Piece(i).IsOpened() ? 0 : 1);
}

// The title.

void TitlePostcardView::ReInit(const Package& package, bool isFinished) {
  _package = &package;
  // A main travel package is named by its country and gets a flag. Any other package, or an id
  // that is no known country, shows the id itself without one.
  const bool isCountry = package.GetCollection().IsTravel() && package.Type() == PackageTypes::Main;
  const std::optional<CountryDecorationData::CountryType> country =
      isCountry ? CountryDecorationData::ValueCountries().Parse(package.Id()) : std::nullopt;
  if (country) {
    ui::SetText(*titleText, std::string(CountryDecorationData::TypeDomains().Name(*country)));
    flagView->Show(static_cast<int>(*country));
  } else {
    ui::SetText(*titleText, package.Id());
  }
  flagPanel->SetActive(country.has_value());
  titleText->SetColor(isFinished ? kTitleFinished : kTitleNotFinished);
  // Comes after the text is set, since the layout measures the title's preferred width.
  SetPositions(country.has_value());
}

void TitlePostcardView::ReInitFromScroll(const Package& package) {
  // The same package is not laid out again while scrolling, and its title keeps the colour it has.
  if (&package != _package) ReInit(package, false);
}

void TitlePostcardView::SetPositions(bool withFlag) {
  // Centres flag and title together around 0, cutting the title's width to the room left. In a
  // node 400 wide with a flag of 60 and an offset of 10, a title of 200 gives left -135, the flag
  // at -105 and the title at 35, so the pair spans -135 to 135.
  const float room = GetNode().Width() - (withFlag ? widthFlag + offset : 0);
  const float width = std::min(titleText->PreferredWidth(), room);
  titleText->GetNode().SetWidth(width);
  if (withFlag) {
    const float left = -(width + widthFlag + offset) / 2;
    flagPanel->SetX(left + widthFlag / 2);
    titleText->GetNode().SetX(left + widthFlag + offset + width / 2);
  } else {
    titleText->GetNode().SetX(0);
  }
}

Tween TitlePostcardView::DoShowColor() { return tween::Tint(titleText, kTitleFinished, kFade).SetEase(Ease::OutQuad); }

// The view.

void PostcardView::OnCreate() {
  Layout();
  GetNode().SetActive(false);
}

void PostcardView::SetButtons(bool enabled) {
  for (const Ref<ui::Button>& button : {closeButton, shareButton, bookButton}) button->SetInteractable(enabled);
}

void PostcardView::SetInfoText(const Element& element) {
  ui::SetText(*infoTitleText, element.KeyInfoTitle());
  ui::SetText(*infoBodyText, element.KeyInfoBody());
}

// Puts the parts at the start or at the end of what FinishedLook animates, so nothing of the
// previously shown postcard remains. The caption starts hidden in both cases; ShowCaption fades it
// in.
void PostcardView::PrepareLook(const Element& element, bool isFinished) {
  iconPuzzlesMaskView->ReInit(element);
  iconBackground->SetRotation(isFinished ? kShowRotation : kDefaultRotation);
  iconBackground->SetScale(1);
  // Nothing while the picture downloads; the cache fetches it.
  const std::optional<Sprite> sprite = PostcardsLogicMechanic::CacheSprites().GetSprite(element.Name(), element.Url());
  // An empty sprite replaces the previous postcard's picture, which would otherwise stay under the
  // new covers.
  iconPuzzlesMaskView->picture->SetSprite(sprite.value_or(Sprite()));
  titlePostcardView->ReInit(element.GetPackage(), isFinished);
  clip->SetAlpha(isFinished ? 1 : 0);
  clip->SetScale(isFinished ? 1 : 1.5f);
  finishedBackground->SetAlpha(isFinished ? 1 : 0);
  info->SetActive(isFinished);
  info->SetAlpha(isFinished ? 1 : 0);
  fatherText->GetNode().SetAlpha(0);
}

void PostcardView::ShowCaption(bool isFinished) {
  if (isFinished) {
    // Pictures outside the travel collection pass 0 to the same text instead of the count.
    ui::SetText(*fatherText,
                ui::Text("postcard_finished",
                         _element->GetPackage().GetCollection().Id() == "travel" ? FinishedPictures() : 0));
  } else {
    ui::SetText(*fatherText, ui::Text("postcard_pieces", _element->AmountOpened()));
  }
  fatherText->GetNode().SetY(isFinished ? -502 : -330);
  tween::Fade(fatherText, 1, kFade).SetEase(Ease::OutQuad);
}

void PostcardView::Show(Action finishCallback, std::vector<Ref<economy::remuneration::RemunerationElement>> sources,
                        std::vector<PartElement*> pieces, std::shared_ptr<CollectionsModel> model) {
  // Without pieces there is nothing to show: the callback runs at once, and a postcard already on
  // screen is left alone.
  if (pieces.empty()) return Call(finishCallback);
  _sequence.Kill();
  // _element points into the tree that the model owns, so the view shares the model until it is
  // closed, even if another document replaces it meanwhile.
  _model = std::move(model);
  bookButton->GetNode().SetActive(true);
  shareButton->GetNode().SetActive(false);
  shareButton->GetNode().SetX(kShareBesideBook);
  _isActivity = _isProcessing = true;
  // The pieces must all belong to one picture: the first one names it, and the others are matched
  // to its covers by index alone.
  _element = &pieces.front()->GetElement();
  _finishCallback = std::move(finishCallback);
  SetButtons(false);

  GetNode().SetAlpha(1);
  // Starts unfinished even when this gift completes the picture, as the finished look is played
  // after the flight.
  PrepareLook(*_element, false);
  // FlyPieces fades the picture in towards the end of the flight.
  iconBackground->SetAlpha(0);
  GetNode().SetActive(true);

  Timeline sequence(this);
  sequence.Append(FlyPieces(std::move(sources), pieces));
  sequence.AppendCallback([this] {
    // Judged by the covers, not by IsAllOpened: with four opened pieces, one of them still held by
    // another gift, a cover remains and the picture is shown as unfinished.
    const bool isComplete = std::ranges::none_of(iconPuzzlesMaskView->masks, &PuzzleMaskView::IsVisible);
    if (!isComplete) {
      _isProcessing = false;
      SetButtons(true);
      ShowCaption(false);
      return;
    }
    SetInfoText(*_element);
    AudioManager::Play(SoundType::SfxPuzzleComplete);
    analytics::CollectionPicDescriptionReportEvent::Send();
    // PrepareLook switched the panel off, and the fade in FinishedLook changes its alpha alone.
    info->SetActive(true);
    // Takes the place of the sequence whose callback is running, so a later Show or Close can kill
    // this animation too.
    _sequence = FinishedLook();
  });
  _sequence = sequence;
}

Tween PostcardView::FinishedLook() {
  // The joined steps run together for 0.3, the scale pulse fitting in as two halves of 0.15. The
  // clip then takes another 0.3, and the buttons come back after that.
  return Timeline(this)
      .Append(tween::Fade(finishedBackground, 1, kFade).SetEase(Ease::OutQuad))
      .Join(tween::Rotate(iconBackground, kShowRotation, kFade).SetEase(Ease::OutQuad))
      .Join(Timeline(this)
                .Append(tween::Scale(iconBackground, 1.05f, kFade / 2).SetEase(Ease::OutQuad))
                .Append(tween::Scale(iconBackground, 1, kFade / 2).SetEase(Ease::InQuad)))
      .Join(titlePostcardView->DoShowColor())
      .Join(tween::Fade(info, 1, kFade).SetEase(Ease::OutQuad))
      .Append(tween::Fade(clip, 1, kFade).SetEase(Ease::OutQuad))
      .Join(tween::Scale(clip, 1, kFade).SetEase(Ease::OutBack))
      .AppendCallback([this] {
        _isProcessing = false;
        shareButton->GetNode().SetActive(true);
        SetButtons(true);
        ShowCaption(true);
      });
}

// Builds the flight first and the landings after it. The list of pieces is read while building and
// not kept; the callbacks hold their own references.
Tween PostcardView::FlyPieces(std::vector<Ref<economy::remuneration::RemunerationElement>> sources,
                              const std::vector<PartElement*>& pieces) {
  Timeline start(this);
  std::vector<Ref<Image>> copies;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const float at = 0.1f * static_cast<float>(i);
    Ref<economy::remuneration::RemunerationElement> source;
    // Sources are paired with pieces in order. With three pieces and one source, the first piece
    // leaves the source and the other two start from a fixed point of the panel.
    if (!sources.empty()) {
      source = sources.front();
      sources.erase(sources.begin());
    }
    Node& panel = *elementsPanel;
    Image& copy = panel.AddChild<Image>("Piece", Placement{}.Sized(kPieceSize, kPieceSize), Sprite("postcards/prize"));
    copy.GetNode().SetSiblingIndex(0);
    const Vec2 from = source ? source->GetNode().WorldPosition() : panel.ToWorld({0, -700});
    copy.GetNode().SetWorldPosition(from);
    copy.GetNode().SetScale(1);
    copies.emplace_back(&copy);
    // The target follows the piece's place in the picture, not its order in the gift.
    const PuzzleMaskView& mask = *iconPuzzlesMaskView->masks[pieces[i]->Index()];
    const Vec2 to = mask.PointCenter().WorldPosition();
    const float distance = glm::distance(from, to);
    // Longer ways take longer: a distance of 500 gives 0.9. The added 0.1 keeps the duration above
    // zero when start and target coincide.
    const float duration = distance * 0.0016f + 0.1f;
    const float half = duration / 2;
    // The piece rises on a curve to one side of the straight way.
    const Vec2 middle = (from + to) / 2.f;
    // The unit vector at a right angle to the way, or zero for no distance, which would otherwise
    // divide by zero. From (0, 0) to (100, 0) it is (0, 1), and the curve passes through (50, 15).
    const Vec2 across = distance > 0 ? Vec2(-(to - from).y, (to - from).x) / distance : Vec2();
    const Vec2 arc = middle + across * distance * 0.15f;
    // The source's amount drops as each piece leaves it, not all at once, and the flight sound
    // plays for the first piece alone.
    start.InsertCallback(at, [source, first = i == 0] {
      if (source) source->DecreaseAmount(1);
      if (first) AudioManager::Play(SoundType::SfxPuzzleFly);
    });
    start.Insert(at, tween::Scale(copy, 1.5f, half).SetEase(Ease::InQuad));
    start.Insert(at,
                 tween::Path(copy, {from, arc, to}, duration, tween::PathType::CatmullRom).SetEase(Ease::InOutQuad));
    start.Insert(at + half, tween::Scale(copy, 1, half).SetEase(Ease::OutQuad));
  }
  const float d = start.Duration();
  Timeline whole(this);
  whole.Append(start);
  // The fade ends with the flight: for a flight of 1.1 it starts at 0.8. A flight shorter than the
  // fade would give a negative start, hence the 0.
  whole.Insert(std::max(0.f, d - kFade), tween::Fade(iconBackground, 1, kFade).SetEase(Ease::OutQuad));
  // A timeline of its own, appended to the flight, so the first landing waits until the last piece
  // has arrived. The landings then follow 0.3 apart.
  Timeline finish(this);
  for (size_t i = 0; i < copies.size(); ++i) {
    const float at = 0.3f * static_cast<float>(i);
    const Ref<Image> copy = copies[i];
    Ref<PuzzleMaskView> mask = iconPuzzlesMaskView->masks[pieces[i]->Index()];
    finish.InsertCallback(at, [this, copy] {
      if (!copy) return;
      presentation::Effects::Play(presentation::Effects::TypeEffects::One, *elementsPanel,
                                  copy->GetNode().WorldPosition(), SortingType::VfxOverDialog,
                                  GetNode().EffectiveSorting().order + 1);
      AudioManager::Play(SoundType::SfxPuzzleStop);
    });
    finish.Insert(at, tween::Scale(copy, 0, kFade).SetEase(Ease::InBack));
    finish.Insert(at, tween::Fade(copy, 0, kFade).SetEase(Ease::InQuad));
    // Hide has to be called at its moment, not while the timeline is built, because it marks the
    // cover as lifted immediately.
    finish.InsertCallback(at, [mask] {
      if (mask) mask->Hide();
    });
    // By 0.6 the shrinking and fading, which take 0.3, are over, so the copy is already out of
    // sight when it is destroyed.
    finish.InsertCallback(at + 0.6f, [copy] {
      if (copy) copy->GetNode().Destroy();
    });
  }
  whole.Append(finish);
  return whole;
}

void PostcardView::Show(Element& element, std::shared_ptr<CollectionsModel> model) {
  _sequence.Kill();
  _model = std::move(model);
  bookButton->GetNode().SetActive(false);
  shareButton->GetNode().SetX(0);
  _isActivity = _isProcessing = true;
  _element = &element;
  // A postcard shown this way has no one waiting for its end, and a callback left from a gift must
  // not run when it closes.
  _finishCallback = {};
  SetButtons(false);
  // Read once and captured below, so the caption matches the look prepared here even if a piece
  // opens during the fade.
  const bool finished = element.IsAllOpened();
  shareButton->GetNode().SetActive(finished);
  if (finished) SetInfoText(element);
  // Made transparent before the node is switched on, so the view does not appear at full strength
  // before its fade.
  GetNode().SetAlpha(0);
  PrepareLook(element, finished);
  // The gift's way of showing leaves the picture transparent until its flight, so it is set back
  // here.
  iconBackground->SetAlpha(1);
  GetNode().SetActive(true);
  AudioManager::Play(SoundType::PopUpPlateIn);
  _sequence =
      Timeline(this).Append(tween::Fade(*this, 1, kFade).SetEase(Ease::OutQuad)).AppendCallback([this, finished] {
        ShowCaption(finished);
        _isProcessing = false;
        SetButtons(true);
      });
  if (finished) analytics::CollectionPicDescriptionReportEvent::Send();
}

void PostcardView::Close() {
  AudioManager::Play(SoundType::PopUpPlateOut);
  // Cleared before the fade, so further clicks on the close button are ignored. Close itself has
  // no such check and can be called during an animation.
  _isActivity = false;
  SetButtons(false);
  _sequence.Kill();
  if (_element) iconPuzzlesMaskView->ReInitOpened(*_element);
  _sequence = Timeline(this)
                  .Append(tween::Fade(*this, 0, kFade).SetEase(Ease::OutQuad))
                  .AppendCallback([this] { GetNode().SetActive(false); })
                  .AppendInterval(0.2f)
                  .AppendCallback([this] {
                    // The picture is forgotten before the model that owns it is released. The
                    // callback is taken out of its field before it runs, so it can show the next
                    // postcard, and the callback set by that Show is not wiped.
                    _element = nullptr;
                    _model.reset();
                    Call(std::exchange(_finishCallback, {}));
                  });
}

void PostcardView::CloseOnClick() {
  if (!_isActivity || _isProcessing) return;
  AudioManager::Play(SoundType::BClose);
  Close();
}

void PostcardView::ShareOnClick() {
  if (!_element || !_element->IsAllOpened()) return;
  // Without a share renderer nothing is shared, but the click is still reported.
  if (auto* share = frame::Services().Find<remote::ShareRender>()) {
    share->Share({.name = _element->Name(),
                  .url = _element->Url(),
                  .package = _element->GetPackage().Id(),
                  .keyInfoTitle = _element->KeyInfoTitle(),
                  .keyInfoBody = _element->KeyInfoBody()});
  }
  analytics::CollectionShareClickReportEvent::Send();
}

void PostcardView::BookOnClick() {
  frame::Services().InfoHeader().Show(presentation::InfoHeader::InfoType::InfoCollections, "Collections");
  analytics::CollectionPicDescriptionClickBookReportEvent::Send();
}

}  // namespace morvane::engagement::postcards
