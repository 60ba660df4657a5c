#pragma once

#include <string_view>

// The reports of the postcard collections: pieces and pictures won, the book, the descriptions, sharing and the
// book's daily reward. They take plain values, which the postcards' model gives.
namespace morvane::engagement::postcards {

// Pieces of a collection were opened by a gift or granted by a link; `textForm` is the collection's opened pieces as
// its JSON form. Nothing is sent without a collection id.
struct ChangeCollectionReportEvent {
  static void Send(std::string_view collectionId, std::string_view textForm);
};

// A piece was opened; `packageIsFinished` once every piece of its package is.
struct CollectionGetPuzzleReportEvent {
  static void Send(std::string_view collectionId, std::string_view packageId, int pieceIndex, bool packageIsFinished);
};

struct CollectionPictureCompleteReportEvent {
  static void Send(int totalAmount, std::string_view collectionId);
};

// clang-format off
struct CollectionBookOpenReportEvent { static void Send(); };
struct CollectionPicDescriptionReportEvent { static void Send(); };
struct CollectionPicDescriptionClickBookReportEvent { static void Send(); };
struct CollectionShareClickReportEvent { static void Send(); };
// clang-format on

// The book's daily reward was taken, after a video or not.
struct CollectionDailyRewardReportEvent {
  static void Send(int amount, bool isAdReward);
};

}  // namespace morvane::engagement::postcards
