#pragma once

#include <string>

namespace morvane::analytics {

// Where a purchase began.
enum class TypeCoinsBuyStart { Store, StarterPack, Sale, Offer, PiggyBank, Gift, FinalDialogBanner, DailyBonusBanner };

// A box was chosen, and then credited.
struct CoinsBuyReportEvent {
  struct Box {
    std::string id;
    std::string price;
    TypeCoinsBuyStart from = TypeCoinsBuyStart::Store;
  };

  static void SendStart(const Box& box);
  static void SendFinish(const Box& box, int coinsBefore);
};

// The same two moments, for the marketing partner.
struct PurchaseStartReportEvent {
  static void Send(const std::string& productId, int balance);
};

struct PurchaseFinishReportEvent {
  static void Send(const std::string& productId, int balance);
};

}  // namespace morvane::analytics
