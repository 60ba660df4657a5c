#pragma once

#include <string_view>

// The reports of the starter pack and of the sale.
namespace morvane::economy {

struct OpenDialogStarterPackReportEvent {
  static void Send(std::string_view from);
};

struct OpenDialogSaleReportEvent {
  static void Send(int price, std::string_view from);
};

struct PromoRefuseButtonClickReportEvent {
  static void Send();
};

}  // namespace morvane::economy
