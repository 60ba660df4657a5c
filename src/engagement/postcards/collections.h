#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engagement/postcards/collections_documents.h"
#include "engine/core/event.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "remote/config/feature_document.h"

// The postcard collections as the player owns them: collections of packages of four pictures, each cut into four
// pieces that gifts give and the book shows. The tree is made on the main loop from the document now in force, and the
// pieces' state lives in the store, so a new document keeps what the player opened.
namespace morvane::engagement::postcards {

extern const remote::FeatureDocument<MvCollectionsData> kCollections;

// A piece held by a gift that is being shown.
enum class UsePartElementType { Free, BusyWithoutLock, BusyLock };
// A country's package of a collection that gifts give, another package of one, and one of a collection that no gift
// names.
enum class PackageTypes { Main, Bonus, Special };

class Collection;
class Package;
class Element;

class PartElement {
 public:
  PartElement(Element& element, int index);

  Element& GetElement() const { return *_element; }
  int Index() const { return _index; }
  const std::string& KeySave() const { return _keySave; }
  bool IsLastElement() const { return _index == 3; }

  bool IsOpened() const;
  // Opening runs the reports, OpenedEvent and the count of finished pictures once; go through
  // Collections::SetOpened, which keeps the saved form right.
  void SetOpened(bool value);

  UsePartElementType Use = UsePartElementType::Free;

  // Any piece went from closed to opened; raised before the count of finished pictures grows.
  static Event<>& OpenedEvent();

 private:
  Element* _element;
  int _index;
  std::string _keySave;
};

// One picture.
class Element {
 public:
  Element(Package& package, int index, std::string name, std::string_view baseUrl);

  const std::string& Name() const { return _name; }
  const std::string& Url() const { return _url; }
  Package& GetPackage() const { return *_package; }
  int Index() const { return _index; }
  const std::string& KeyInfoTitle() const { return _keyInfoTitle; }
  const std::string& KeyInfoBody() const { return _keyInfoBody; }
  std::array<PartElement*, 4> PartElements();
  PartElement& Piece(int index) { return _pieces[index]; }
  const PartElement& Piece(int index) const { return _pieces[index]; }

  // The picture's file; nothing for a name that is no plain file name, which is a picture that never comes.
  const std::optional<files::Path>& File() const { return _file; }
  bool IsPartOpened() const { return AmountOpened() > 0; }
  bool IsAllOpened() const { return AmountOpened() == 4; }
  int AmountOpened() const;
  bool PictureExists() const;
  // The last of the pieces opened one after another from the first; -1 when the first is closed.
  int GetIndexMaxOpened() const;

 private:
  Package* _package;
  int _index;
  std::string _name;
  std::string _url;
  std::string _keyInfoTitle;
  std::string _keyInfoBody;
  std::optional<files::Path> _file;
  std::deque<PartElement> _pieces;
};

class Package {
 public:
  Package(Collection& collection, const CollectionPackageData& data, std::string_view baseUrl, bool isMain);

  const std::string& Id() const { return _id; }
  Collection& GetCollection() const { return *_collection; }
  PackageTypes Type() const { return _type; }
  // A country's number for its package, else the sort index that its first opened piece gave it, -1 before.
  int Index() const { return _index; }
  std::deque<Element>& Elements() { return _elements; }
  const std::deque<Element>& Elements() const { return _elements; }
  std::vector<PartElement*> PartElements();

  bool IsAllOpened() const;
  bool IsAnyOpened() const;
  bool IsAllPictureExists() const;
  int IndexValue() const;
  void SetIndex(int index);

 private:
  Collection* _collection;
  std::string _id;
  PackageTypes _type;
  int _index = -1;
  std::string _keyIndexValue;
  std::deque<Element> _elements;
};

class Collection {
 public:
  static constexpr std::string_view TravelId = "travel";
  static bool IsTravelCollection(std::string_view id) { return id == TravelId; }

  Collection(const CollectionData& data, std::string_view baseUrl, bool isMain);

  const std::string& Id() const { return _id; }
  bool IsTravel() const { return IsTravelCollection(_id); }
  std::deque<Package>& Packages() { return _packages; }
  const std::deque<Package>& Packages() const { return _packages; }
  // The last package of that id.
  Package* FindPackage(std::string_view id);

  // A package that is not a country's takes the next sort index the first time a piece of it opens.
  void SetIndexForSort(Package& package);
  void SetLastPuzzleOpenedPackage(const Package& package);
  Package* LastPuzzleOpenedPackage();

  // The opened pieces as compact JSON: {"collection_id":…,"packages":[{"package":…,"state":[1,16]}]}.
  std::string ToString() const;

 private:
  std::string _id;
  std::deque<Package> _packages;
  std::map<std::string, Package*, std::less<>> _packagesMap;
  int _minIndex = -1;
  std::string _keyLastPuzzleOpenedPackage;
};

class Collections {
 public:
  Collections(const MvCollectionsData& data, const std::vector<std::string>& mainIds);

  std::deque<Collection>& All() { return _collections; }
  const std::deque<Collection>& All() const { return _collections; }
  Collection* Find(std::string_view id);
  Collection* Travel() { return Find(Collection::TravelId); }
  std::vector<Element*>& AllElements() { return _elements; }

  bool IsAnyVisible() const;
  // The pictures whose four pieces are all open.
  int CountFinished() const;
  void SetOpened(PartElement& piece, bool value);
  // The pictures' part of the saved game: "collection+package+picture+last:…" for every picture whose first pieces
  // are open, and their count.
  std::string ToGameState(int& amountPictures);
  // Takes a saved game's part back in place of the local one. Entries that do not fit the document are passed over.
  void UpdateState(int amountPictures, std::string_view pictures);
  void RemoveAllState();
  // Opens the pieces that a link's JSON form of a collection names.
  void SetDynamicLinkCollection(const Json& collection);
  // Every piece of the travel packages that the player has reached and whose pictures are stored.
  void OpenAllAvailableCollections();

 private:
  std::deque<Collection> _collections;
  std::vector<Element*> _elements;
  int _amountPictures = -1;
  std::string _pictures;
};

// The finished pictures that the book counts and pays for each day. The stored count is the one that counts, as
// long as the stored pieces bear it out; a damaged one (below 0, or above the pictures whose pieces are all open)
// gives way to those pictures, so that the reward pays neither less than nothing nor more than was won.
int FinishedPictures();

// The collections of the document in force, made again when another document is committed.
class CollectionsModel {
 public:
  // Never null; an empty model when the document lists nothing.
  static std::shared_ptr<CollectionsModel> Current();

  explicit CollectionsModel(std::shared_ptr<const MvCollectionsData> data);

  const MvCollectionsData& Data() const { return *_data; }
  Collections& GetCollections() { return _collections; }
  int CollectionMinLvl() const { return _data->CollectionMinLvl; }
  bool IsAvailableTutorial() const;
  // The country of the last town, -1 on the grand tour.
  static int CurrentIdCountry();
  // Which country's packages a gift of that place draws from.
  static int GetCurrentCountryId(int country, std::string_view giftsPlace);

  // Pieces for a gift, one for each use asked for while free pieces last; each is marked with its use.
  std::vector<PartElement*> GetPartElements(std::string_view giftsPlace, std::vector<UsePartElementType> uses,
                                            std::string_view idCollection);
  // The pictures to keep downloaded for a country: the travel packages up to it and every other package.
  std::vector<std::string> ToUrls(int country) const;

  // Set with each new document, until the downloads were prepared for it.
  bool IsUpdateState = true;

 private:
  std::shared_ptr<const MvCollectionsData> _data;
  Collections _collections;
};

// The folder of the pictures in the player's data.
files::Path PostcardsFolder();

}  // namespace morvane::engagement::postcards
