/*
 * Holds the postcards as a tree built from the document: a collection has packages, a package four
 * pictures, a picture four pieces. Whether a piece is opened is not kept in the tree but read from
 * Storage under a key made of the ids above it. Changes go through Collections, which also drops
 * its cached game state text. CollectionsModel chooses pieces for gifts and reserves them through
 * their Use mark in memory. A new document makes a new model, so pointers to pieces last no longer
 * than the model they came from.
 */
#include "engagement/postcards/collections.h"

#include <algorithm>
#include <set>

#include "analytics/reports/collection_reports.h"
#include "analytics/reports/user_properties.h"
#include "engagement/country_pictures/country_decoration_data.h"
#include "engine/util/strings.h"
#include "frame/downloads/picture_files.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/storage/storage.h"
#include "frame/util/common_util.h"
#include "frame/world/countries.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/gift_documents.h"

namespace morvane::engagement::postcards {

const remote::FeatureDocument<MvCollectionsData> kCollections("MvCollections");

namespace {

using frame::Storage;

constexpr std::string_view kCityFinal = "city_final_dialog";
constexpr std::string_view kNewSkillStatus = "new_skill_status";

// This count is stored apart from the pieces: opening a picture's last piece raises it, and
// closing pieces does not lower it.
frame::ValueData<int>& PicturesAmount() {
  return frame::GameSettings::Instance().LocaleDataBase.CollectionPicturesAmount;
}

// The next piece of a picture already begun goes before the first piece of a new one; 0 when neither does.
int StartedFirst(const PartElement& p, const PartElement& q) {
  const int i = p.Index();
  const int j = q.Index();
  // Index 0 means a picture not begun, because each picture offers its first free piece; a higher
  // index means that the pieces before it are opened or reserved. Indexes 2 and 0 give -1, so p
  // goes first, while 1 and 3 tie.
  if (i == j || (i >= 1 && j >= 1)) return 0;
  return i != 0 ? -1 : 1;
}

}  // namespace

files::Path PostcardsFolder() { return files::DataFolder() / "Postcards"; }

// Pieces.

Event<>& PartElement::OpenedEvent() {
  static auto* const opened = new Event<>;
  return *opened;
}

// The key is built from the ids of the parents, so they must have set theirs before they make
// their children. A changed id or picture name in the document leads to a new key, under which
// nothing is opened yet.
PartElement::PartElement(Element& element, int index)
    : _element(&element),
      _index(index),
      _keySave(fmt::format("{}_{}_{}_{}", element.GetPackage().GetCollection().Id(), element.GetPackage().Id(),
                           element.Name(), index)) {}

bool PartElement::IsOpened() const { return Storage::GetBool(_keySave, false); }

void PartElement::SetOpened(bool value) {
  // Read before the write, as the steps below must tell a newly opened piece from one that was
  // open already.
  const bool wasOpened = IsOpened();
  Storage::SetBool(_keySave, value);
  // Closing a piece stores the value and does nothing else. RemoveAllState resets the picture
  // count itself.
  if (!value) return;
  Package& package = _element->GetPackage();
  Collection& collection = package.GetCollection();
  // Done for a piece that was already open too, so that a package with opened pieces but no sort
  // index still gets one.
  collection.SetIndexForSort(package);
  if (wasOpened) return;
  // The piece is stored by now, so the package counts as finished in the report of its very last
  // piece.
  analytics::CollectionGetPuzzleReportEvent::Send(collection.Id(), package.Id(), _index, package.IsAllOpened());
  // Listeners run before the picture count goes up, so they still read the old count.
  OpenedEvent().Raise();
  if (!IsLastElement()) return;
  // A negative stored count starts again from 0, and the addition stops at the limit instead of
  // wrapping round.
  const int amount = frame::AddWithoutOverflow(std::max(PicturesAmount().Value(), 0), 1);
  PicturesAmount().SetValue(amount);
  analytics::CollectionPicturesUserProperty::Send(amount);
  analytics::CollectionPictureCompleteReportEvent::Send(amount, collection.Id());
}

// Pictures.

Element::Element(Package& package, int index, std::string name, std::string_view baseUrl)
    : _package(&package),
      _index(index),
      _name(std::move(name)),
      _keyInfoTitle(fmt::format("{}_element_{}_travel_info_title", package.Id(), index)),
      _keyInfoBody(fmt::format("{}_element_{}_travel_info_body", package.Id(), index)) {
  // The name becomes a file name: one that would reach outside the folder is a picture that never comes.
  if (!_name.empty() && files::Child("Postcards", _name + ".jpg")) {
    // Without a file name the picture never exists, which keeps its whole package out of the
    // gifts, and its empty address is left out of ToUrls.
    _file = files::Path(_name + ".jpg");
    _url = fmt::format("{}{}.jpg", baseUrl, _name);
  }
  for (int i = 0; i < 4; ++i) _pieces.emplace_back(*this, i);
}

// The order is that of the piece index, on which the choice of the next piece and the numbers in
// links depend.
std::array<PartElement*, 4> Element::PartElements() { return {&_pieces[0], &_pieces[1], &_pieces[2], &_pieces[3]}; }

int Element::AmountOpened() const {
  return static_cast<int>(std::ranges::count_if(_pieces, [](const PartElement& piece) { return piece.IsOpened(); }));
}

bool Element::PictureExists() const { return _file && files::Exists(PostcardsFolder() / *_file); }

// Counts up to the first gap: with pieces 0, 1 and 3 opened the result is 1, and with piece 0
// closed it is -1.
int Element::GetIndexMaxOpened() const {
  int last = -1;
  while (last + 1 < 4 && _pieces[last + 1].IsOpened()) ++last;
  return last;
}

// Packages.

Package::Package(Collection& collection, const CollectionPackageData& data, std::string_view baseUrl, bool isMain)
    : _collection(&collection),
      _id(data.Id),
      _keyIndexValue(fmt::format("post_card_collection_{}_package_{}_index", collection.Id(), data.Id)) {
  const std::optional<CountryDecorationData::CountryType> country = CountryDecorationData::ValueCountries().Parse(_id);
  // In a collection that is not main each package is special, even one whose id is a country. In a
  // main one the id decides between main and bonus.
  _type = !isMain ? PackageTypes::Special : country ? PackageTypes::Main : PackageTypes::Bonus;
  // A main package is ordered by its country's number. The others use their stored index, which is
  // -1 until a piece is opened and lower after that.
  _index = _type == PackageTypes::Main ? static_cast<int>(*country) : IndexValue();
  for (int i = 0; i < 4; ++i) _elements.emplace_back(*this, i, data.Names[i], baseUrl);
}

// Sixteen pieces, picture by picture: position 6 is piece 2 of picture 1. SetDynamicLinkCollection
// relies on this order.
std::vector<PartElement*> Package::PartElements() {
  std::vector<PartElement*> pieces;
  for (Element& element : _elements) {
    for (PartElement* piece : element.PartElements()) pieces.push_back(piece);
  }
  return pieces;
}

bool Package::IsAllOpened() const {
  return std::ranges::all_of(_elements, [](const Element& element) { return element.IsAllOpened(); });
}

bool Package::IsAnyOpened() const {
  return std::ranges::any_of(_elements, [](const Element& element) { return element.IsPartOpened(); });
}

bool Package::IsAllPictureExists() const {
  return std::ranges::all_of(_elements, [](const Element& element) { return element.PictureExists(); });
}

int Package::IndexValue() const { return Storage::GetInt(_keyIndexValue, -1); }

void Package::SetIndex(int index) {
  _index = index;
  Storage::SetInt(_keyIndexValue, index);
}

// Collections.

Collection::Collection(const CollectionData& data, std::string_view baseUrl, bool isMain)
    : _id(data.Id), _keyLastPuzzleOpenedPackage(fmt::format("key_last_puzzle_opened_package_{}", data.Id)) {
  for (const CollectionPackageData& package : data.Packages) {
    // The map points at the packages in their container, so they must keep their addresses while
    // the collection lives.
    _packagesMap[package.Id] = &_packages.emplace_back(*this, package, baseUrl, isMain);
  }
  int smallest = 0;
  for (const Package& package : _packages) smallest = std::min(smallest, package.Index());
  // The next free sort index, below those in use. Indexes 4, -1 and -3 give -4, and a lone -1
  // gives -2, so that -1 keeps meaning that none was given.
  _minIndex = smallest < 0 ? smallest - 1 : -1;
}

Package* Collection::FindPackage(std::string_view id) {
  const auto found = _packagesMap.find(id);
  return found == _packagesMap.end() ? nullptr : found->second;
}

// Gives an index once: a package that has one, or belongs to another collection, is left alone.
// Packages begun later get lower numbers.
void Collection::SetIndexForSort(Package& package) {
  if (&package.GetCollection() != this || package.Index() != -1) return;
  package.SetIndex(_minIndex);
  --_minIndex;
}

void Collection::SetLastPuzzleOpenedPackage(const Package& package) {
  if (&package.GetCollection() == this) Storage::SetString(_keyLastPuzzleOpenedPackage, package.Id());
}

// Null also when the stored package is no longer in the document.
Package* Collection::LastPuzzleOpenedPackage() {
  const std::string id = Storage::GetString(_keyLastPuzzleOpenedPackage, "");
  if (id.empty()) return nullptr;
  const auto found = std::ranges::find(_packages, id, &Package::Id);
  return found == _packages.end() ? nullptr : &*found;
}

std::string Collection::ToString() const {
  // Ids go into the text as they are: they are the document's own, as the link that brings them back expects.
  std::string text = fmt::format("{{\"collection_id\":\"{}\"", _id);
  if (!_packages.empty()) {
    std::vector<std::string> packages;
    for (const Package& package : _packages) {
      std::vector<int> state;
      for (const Element& element : package.Elements()) {
        for (int i = 0; i < 4; ++i) {
          // Numbers the pieces of a package from 1 to 16: piece 2 of picture 1 is 1 * 4 + 2 + 1 =
          // 7. SetDynamicLinkCollection reads the same numbers back.
          if (element.Piece(i).IsOpened()) state.push_back(element.Index() * 4 + i + 1);
        }
      }
      // A package with nothing opened is left out, so the list of packages may be empty.
      if (state.empty()) continue;
      packages.push_back(fmt::format("{{\"package\":\"{}\",\"state\":[{}]}}", package.Id(), fmt::join(state, ",")));
    }
    text += fmt::format(",\"packages\":[{}]", fmt::join(packages, ","));
  }
  return text + "}";
}

Collections::Collections(const MvCollectionsData& data, const std::vector<std::string>& mainIds) {
  for (const CollectionData& collection : data.Collections) {
    const bool isMain = std::ranges::find(mainIds, collection.Id) != mainIds.end();
    Collection& made = _collections.emplace_back(collection, data.CollectionsUrl, isMain);
    for (Package& package : made.Packages()) {
      // A flat list over the whole tree, which the counts and the game state walk in the
      // document's order.
      for (Element& element : package.Elements()) _elements.push_back(&element);
    }
  }
}

Collection* Collections::Find(std::string_view id) {
  const auto found = std::ranges::find(_collections, id, &Collection::Id);
  return found == _collections.end() ? nullptr : &*found;
}

bool Collections::IsAnyVisible() const {
  return std::ranges::any_of(_elements, [](const Element* element) { return element->IsPartOpened(); });
}

int Collections::CountFinished() const {
  return static_cast<int>(
      std::ranges::count_if(_elements, [](const Element* element) { return element->IsAllOpened(); }));
}

void Collections::SetOpened(PartElement& piece, bool value) {
  // Dropped before the piece raises its event, so that a listener asking for the game state gets a
  // fresh text with this piece in it.
  _amountPictures = -1;
  piece.SetOpened(value);
}

// Writes one entry for each picture whose first piece is opened: collection, package, picture and
// last piece opened without a gap. An entry "a+b+2+1" says that pieces 0 and 1 of picture 2 are
// open. The amount counts these entries, not finished pictures.
std::string Collections::ToGameState(int& amountPictures) {
  // -1 marks a text that must be built again, while 0 is a valid result for no picture.
  if (_amountPictures >= 0) {
    amountPictures = _amountPictures;
    return _pictures;
  }
  std::vector<std::string> entries;
  for (const Element* element : _elements) {
    const int last = element->GetIndexMaxOpened();
    if (last < 0) continue;
    const Package& package = element->GetPackage();
    entries.push_back(fmt::format("{}+{}+{}+{}", package.GetCollection().Id(), package.Id(), element->Index(), last));
  }
  _pictures = fmt::format("{}", fmt::join(entries, ":"));
  _amountPictures = static_cast<int>(entries.size());
  amountPictures = _amountPictures;
  return _pictures;
}

void Collections::UpdateState(int amountPictures, std::string_view pictures) {
  // The incoming state replaces the present one, so everything is closed even when the amount is 0
  // and nothing is opened afterwards.
  RemoveAllState();
  if (amountPictures <= 0) return;
  for (const std::string& entry : strings::Split(pictures, ':')) {
    const std::vector<std::string> parts = strings::Split(entry, '+');
    if (parts.size() != 4) continue;
    Collection* collection = Find(parts[0]);
    Package* package = collection ? collection->FindPackage(parts[1]) : nullptr;
    const std::optional<int> picture = strings::ParseInt(parts[2]);
    const std::optional<int> last = strings::ParseInt(parts[3]);
    // One that the game never writes is passed over, and the rest comes back.
    if (!package || !picture || !last || *picture < 0 || *picture > 3) continue;
    Element& element = package->Elements()[*picture];
    // A last piece above 3 is cut to 3, and a negative one opens nothing. The pieces open as they
    // do in play, with their reports and events, and each last piece brings the picture count up
    // again from 0.
    for (int i = 0; i <= std::min(*last, 3); ++i) SetOpened(element.Piece(i), true);
  }
}

// Closes every piece and resets the picture count, since closing a piece leaves that count alone.
// The packages keep their sort indexes.
void Collections::RemoveAllState() {
  _amountPictures = -1;
  PicturesAmount().SetValue(0);
  for (Element* element : _elements) {
    for (PartElement* piece : element->PartElements()) piece->SetOpened(false);
  }
}

// Adds to what is open and closes nothing. An unknown collection ends the call without a report,
// while unknown packages and numbers outside 1 to 16 are passed over.
void Collections::SetDynamicLinkCollection(const Json& node) {
  Collection* collection = Find(node["collection_id"].Text());
  if (!collection) return;
  for (const Json& entry : node["packages"]) {
    const std::string id = entry["package"].Text();
    const auto package = std::ranges::find(collection->Packages(), id, &Package::Id);
    if (package == collection->Packages().end()) continue;
    const std::vector<PartElement*> pieces = package->PartElements();
    for (const Json& number : entry["state"]) {
      const int n = number.Int();
      if (n >= 1 && n <= 16) SetOpened(*pieces[n - 1], true);
    }
  }
  // Sent after the loop, so the text holds the collection's full state, including pieces opened
  // earlier.
  analytics::ChangeCollectionReportEvent::Send(collection->Id(), collection->ToString());
}

void Collections::OpenAllAvailableCollections() {
  Collection* travel = Travel();
  if (!travel) return;
  const int country = CollectionsModel::CurrentIdCountry();
  for (Package& package : travel->Packages()) {
    if (!package.IsAllPictureExists()) continue;
    // A negative country lifts the limit. With country 3, a package of index 2 is opened, while 5
    // is too far ahead and -1 is one without a sort index.
    if (country >= 0 && (package.Index() > country || package.Index() == -1)) continue;
    for (PartElement* piece : package.PartElements()) SetOpened(*piece, true);
  }
}

int FinishedPictures() {
  const int finished = CollectionsModel::Current()->GetCollections().CountFinished();
  // The pieces have the last word: a stored count outside 0 to the number of finished pictures is
  // read as that number.
  return PicturesAmount().ValueWithin(0, finished, finished);
}

// The model.

std::shared_ptr<CollectionsModel> CollectionsModel::Current() {
  static std::shared_ptr<CollectionsModel> current;
  std::shared_ptr<const MvCollectionsData> data = kCollections.Data();
  // Documents are compared by address, so one loaded anew makes a new model even if its content is
  // equal. The Use marks of the old model do not pass to the new one.
  if (!current || &current->Data() != data.get()) current = std::make_shared<CollectionsModel>(std::move(data));
  return current;
}

namespace {

// Read when a model is made, where it settles the package types. Without a gift list no collection
// is main.
std::vector<std::string> MainCollectionIds() {
  const auto gifts = remote::Config().MvGiftList.Data();
  if (!gifts) return {};
  return {gifts->CollectionGift.CollectionsAvailable.begin(), gifts->CollectionGift.CollectionsAvailable.end()};
}

}  // namespace

// A null document is replaced by an empty one, so the model can always read its data. The
// collections are built from _data, which must therefore be set first.
CollectionsModel::CollectionsModel(std::shared_ptr<const MvCollectionsData> data)
    : _data(data ? std::move(data) : std::make_shared<const MvCollectionsData>()),
      _collections(*_data, MainCollectionIds()) {}

bool CollectionsModel::IsAvailableTutorial() const {
  // The level is compared after adding one: a tutorial level of 5 is reached when CurrentLevel
  // gives 4.
  return frame::Prefs::Instance().CurrentLevel() + 1 >= _data->CollectionTutorialLvl;
}

// On the grand cruise the result is -1, which the choice of pieces takes as no limit by country.
int CollectionsModel::CurrentIdCountry() {
  const frame::Town& town = frame::Countries::Instance().GetLastTown();
  return town.TownTypeValue() == frame::Town::TownType::GrandCruise ? -1 : town.CurrentCountry().Id();
}

// At the first level of a country's first town, a new skill status gift still belongs to the
// country before: 5 becomes 4. Other places and countries of 0 or less are returned unchanged.
int CollectionsModel::GetCurrentCountryId(int country, std::string_view giftsPlace) {
  if (giftsPlace != kNewSkillStatus || country <= 0) return country;
  const frame::Town& town = frame::Countries::Instance().GetLastTown();
  return town.IsFirstLevel() && town.CurrentCountry().IsFirstTown(town) ? country - 1 : country;
}

// Reserves one piece for each use, in the order of the uses. The result is shorter than the list
// when the pieces run out, and empty without a gift variant.
std::vector<PartElement*> CollectionsModel::GetPartElements(std::string_view giftsPlace,
                                                            std::vector<UsePartElementType> uses,
                                                            std::string_view idCollection) {
  std::vector<PartElement*> result;
  const auto gifts = remote::Config().MvGiftList.Data();
  const remote::CollectionGiftVariant* variant = gifts ? gifts->CollectionGift.GetCollectionGiftVariant() : nullptr;
  if (!variant) return result;

  std::vector<std::string> choices = variant->Collections;
  Random::Shared().Shuffle(choices);
  bool cityFinal = giftsPlace == kCityFinal;
  if (cityFinal) {
    // Removed before it is put in front, so that the travel collection takes part exactly once,
    // whether the variant lists it or not.
    std::erase(choices, std::string(Collection::TravelId));
    choices.insert(choices.begin(), std::string(Collection::TravelId));
  }
  const int country = GetCurrentCountryId(CurrentIdCountry(), giftsPlace);
  const bool isRandom = variant->IsRandom;

  // Each picture offers at most one piece, its first that is neither opened nor reserved. Packages
  // ahead of the country are passed over, and negative indexes pass that limit unless the exact
  // country is asked for.
  const auto addFrom = [&](std::string_view id, bool exactCountry, std::vector<PartElement*>& candidates) {
    Collection* collection = _collections.Find(id);
    if (!collection) return;
    for (Package& package : collection->Packages()) {
      if (country >= 0 && package.Index() > country) continue;
      if (exactCountry && package.Index() != country) continue;
      if (!package.IsAllPictureExists()) continue;
      for (Element& element : package.Elements()) {
        for (PartElement* piece : element.PartElements()) {
          if (piece->IsOpened() || piece->Use != UsePartElementType::Free) continue;
          candidates.push_back(piece);
          break;
        }
      }
    }
  };
  // Negative puts p first, 0 leaves the shuffled order. For the city's final gift the current
  // country leads. Otherwise a variant that is not random prefers begun pictures, and a random one
  // just puts packages of index 0 or more before the negative ones.
  const auto order = [&](const PartElement* p, const PartElement* q) {
    const int a = p->GetElement().GetPackage().Index();
    const int b = q->GetElement().GetPackage().Index();
    if (a == b) return isRandom ? 0 : StartedFirst(*p, *q);
    if (cityFinal && (a == country || b == country)) return a == country ? -1 : 1;
    if (!isRandom) return StartedFirst(*p, *q);
    if ((a >= 0) == (b >= 0)) return 0;
    return a >= 0 ? -1 : 1;
  };

  // A round takes one piece a picture at most. With three uses and a single untouched picture,
  // three rounds give its pieces 0, 1 and 2, as the marks hide those already taken.
  while (!uses.empty()) {
    std::vector<PartElement*> candidates;
    if (idCollection.empty()) {
      if (cityFinal) addFrom(Collection::TravelId, true, candidates);
      if (candidates.empty()) {
        // Once the current country has nothing left, this and the later rounds use the ordinary
        // choice and order.
        cityFinal = false;
        for (const std::string& id : choices) addFrom(id, false, candidates);
      }
    } else {
      addFrom(idCollection, false, candidates);
    }
    if (candidates.empty()) break;
    frame::Logic::SortRandom(candidates, true);
    // An insertion sort: stable, so that the shuffle settles the ties, and safe whatever the order says.
    for (size_t i = 1; i < candidates.size(); ++i) {
      for (size_t k = i; k > 0 && order(candidates[k], candidates[k - 1]) < 0; --k) {
        std::swap(candidates[k], candidates[k - 1]);
      }
    }
    for (PartElement* piece : candidates) {
      if (uses.empty()) break;
      // The mark keeps the piece out of later rounds and calls until its Use is Free again;
      // nothing is stored yet.
      piece->Use = uses.front();
      uses.erase(uses.begin());
      result.push_back(piece);
    }
  }
  return result;
}

std::vector<std::string> CollectionsModel::ToUrls(int country) const {
  std::vector<std::string> urls;
  for (const Collection& collection : _collections.All()) {
    for (const Package& package : collection.Packages()) {
      // The country limits the travel collection alone; the other collections give the addresses
      // of all their packages.
      if (collection.IsTravel() && package.Index() > country) continue;
      for (const Element& element : package.Elements()) {
        if (!element.Url().empty()) urls.push_back(element.Url());
      }
    }
  }
  return urls;
}

}  // namespace morvane::engagement::postcards
