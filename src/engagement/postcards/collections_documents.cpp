/*
 * Turns the collections document from JSON into plain rows and tells which daily multiplier an
 * amount of finished pictures earns. Malformed input throws ParseRemoteDataException partway
 * through, when earlier fields are already filled, so an object whose parse threw must not be
 * used. Parse appends to its lists without emptying them and therefore expects a fresh object. The
 * multiplier rows are sorted at the end of the parse, and the lookup depends on that order.
 */
#include "engagement/postcards/collections_documents.h"

#include <algorithm>
#include <set>

#include "remote/config/shell_remote_config.h"
#include "remote/documents/document_fields.h"

namespace morvane::engagement::postcards {
namespace {

using namespace remote::fields;

constexpr Bounds kMultipliers{0, 1'000};
constexpr Bounds kPictureCounts{0, 1'000'000};

CollectionPackageData ReadPackage(const Json& package) {
  if (!package.IsObject()) throw remote::ParseRemoteDataException("A package of a collection is not an object.");
  CollectionPackageData data{.Id = ReadText(package, "package_id")};
  const Json names = ReadArray(package, "package_elements");
  // Names past the fourth are ignored, and places without a name stay empty: two names give two
  // texts and two empty ones.
  for (size_t i = 0; i < data.Names.size() && i < names.Size(); ++i) {
    // A null passes, whereas a number or an object refuses the whole document.
    if (!names[i].IsText() && !names[i].IsNull())
      throw remote::ParseRemoteDataException("A picture's name is not a text.");
    data.Names[i] = names[i].Text();
  }
  return data;
}

}  // namespace

void MvCollectionsData::Parse(const Json& json) {
  RequireObject(json);
  CollectionMinLvl = ReadInt(json, "collection_min_lvl", kLevels);
  CollectionTutorialLvl = ReadInt(json, "collection_tutorial_lvl", kLevels);
  CollectionsUrl = ReadText(json, "collections_url");
  std::set<std::string> ids;
  for (const Json& collection : ReadArray(json, "collections_list")) {
    if (!collection.IsObject()) throw remote::ParseRemoteDataException("A collection is not an object.");
    CollectionData data{.Id = ReadText(collection, "collection_id")};
    if (!ids.insert(data.Id).second) {
      throw remote::ParseRemoteDataException(fmt::format("The collection \"{}\" is listed twice.", data.Id));
    }
    for (const Json& package : ReadArray(collection, "collection_elements"))
      data.Packages.push_back(ReadPackage(package));
    if (data.Packages.empty()) {
      throw remote::ParseRemoteDataException(fmt::format("The collection \"{}\" has no packages.", data.Id));
    }
    Collections.push_back(std::move(data));
  }
  for (const Json& row : ReadArray(json, "collection_daily_multiplier")) {
    if (!row.IsObject()) throw remote::ParseRemoteDataException("A row of the daily multiplier is not an object.");
    CollectionDailyMultiplier.push_back(
        {.Multiplier = ReadInt(row, "multiplier", kMultipliers),
         .MinElementsStartRange = ReadInt(row, "min_elements_start_range", kPictureCounts)});
  }
  // Rows with an equal minimum keep the document's order, so the lookup, which starts from the
  // end, takes the later one.
  std::ranges::stable_sort(CollectionDailyMultiplier, {}, &CollectionDailyMultiplierElement::MinElementsStartRange);
}

int MvCollectionsData::GetMultiplier(int amount) const {
  // With the minimums 0, 10 and 50, an amount of 12 skips 50 and stops at 10. An amount below the
  // lowest minimum falls through to 2.
  for (auto row = CollectionDailyMultiplier.rbegin(); row != CollectionDailyMultiplier.rend(); ++row) {
    if (row->MinElementsStartRange <= amount) return row->Multiplier;
  }
  return 2;
}

}  // namespace morvane::engagement::postcards
