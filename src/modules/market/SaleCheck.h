// The sale form's check before anything is sent: the price and quantity are
// digits (the fields take nothing else); an empty field reads as 0; the
// price must be at least 10 and at most 8 digits long; the quantity's range
// is the server's to judge. What is sent is the digits without leading
// zeros.
//
//   const Sale sale = checkSale(form.txt_jiage->text(), form.txt_shuliang->text());
//   if (sale.verdict == SaleVerdict::Send) requestSell(..., sale.price, sale.quantity, ...);
#pragma once

#include <string>
#include <string_view>

namespace market {

enum class SaleVerdict {
    Send,
    PriceTooLow, // "出售金币不能低于10金币 " (also a price that is not digits)
    PriceTooLong, // "物品出售价格不能高于8位 "
    BadQuantity, // a quantity that is not digits: "价格和数量设置不正确 "
};

struct Sale {
    SaleVerdict verdict = SaleVerdict::Send;
    std::string price;
    std::string quantity;
};

Sale checkSale(std::string_view price, std::string_view quantity);

// The floating message of a verdict that stops the sale; empty for Send.
std::string_view messageOf(SaleVerdict verdict);

} // namespace market
