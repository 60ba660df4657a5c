/*
 * Turns the plain values of each postcard event into a named report with its fields and hands it
 * to Report. Nothing is kept between calls.
 */
#include "engagement/postcards/collection_reports.h"

#include "analytics/core/report.h"

namespace morvane::engagement::postcards {

using analytics::AnalyticalData;
using analytics::Report;
using analytics::SendType;

void ChangeCollectionReportEvent::Send(std::string_view collectionId, std::string_view textForm) {
  // The id is part of the report's name, which would otherwise end in a bare underscore.
  if (collectionId.empty()) return;
  Report(fmt::format("change_collection_{}", collectionId), {{"value", textForm}});
}

void CollectionGetPuzzleReportEvent::Send(std::string_view collectionId, std::string_view packageId, int pieceIndex,
                                          bool packageIsFinished) {
  // Pieces are counted from 0 in the game and from 1 in the report, so piece 3 is sent as 4.
  AnalyticalData data(
      "collection_get_puzzle",
      {{"collection_name", collectionId}, {"package_name", packageId}, {"picture_piece", pieceIndex + 1}});
  // The field carries the package's id, not a flag, and is absent while a piece is missing.
  if (packageIsFinished) data.AddOrChangeValue("package_is_finished", packageId);
  Report(std::move(data));
}

void CollectionPictureCompleteReportEvent::Send(int totalAmount, std::string_view collectionId) {
  Report("collection_picture_complete", {{"total_amount", totalAmount}, {"collection_name", collectionId}});
}

void CollectionBookOpenReportEvent::Send() { Report("collection_book_open"); }

void CollectionPicDescriptionReportEvent::Send() { Report("collection_pic_description"); }

void CollectionPicDescriptionClickBookReportEvent::Send() {
  // The empty field list is there to reach the third argument, the send type.
  Report("collection_pic_description_click_book", {}, SendType::ProfileAnalytics);
}

void CollectionShareClickReportEvent::Send() { Report("collection_share_click"); }

void CollectionDailyRewardReportEvent::Send(int amount, bool isAdReward) {
  Report("collection_daily_reward", {{"amount", amount}, {"ad_reward", isAdReward}});
}

}  // namespace morvane::engagement::postcards
