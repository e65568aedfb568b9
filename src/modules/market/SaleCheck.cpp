/*
 * Judges a typed price and quantity, and gives the text shown when a sale is stopped. The price is
 * judged before the quantity, so with both wrong it is the price's message that appears.
 */
#include "modules/market/SaleCheck.h"

#include <algorithm>

namespace market {

namespace {

constexpr size_t kMostPriceDigits = 8;

// True for an empty text as well, since all_of holds over no characters; significant then makes it
// 0.
bool digits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// TEXT's digits without leading zeros; "0" for none.
std::string significant(std::string_view text)
{
    const size_t first = text.find_first_not_of('0');
    return first == std::string_view::npos ? std::string("0") : std::string(text.substr(first));
}

} // namespace

Sale checkSale(std::string_view price, std::string_view quantity)
{
    Sale sale;
    if (!digits(price)) {
        sale.verdict = SaleVerdict::PriceTooLow;
        return sale;
    }
    sale.price = significant(price);
    // One significant digit is below 10.
    if (sale.price.size() < 2) {
        sale.verdict = SaleVerdict::PriceTooLow;
        return sale;
    }
    // Counted after the leading zeros are gone: 0000000012 is ten characters long but goes on as
    // 12.
    if (sale.price.size() > kMostPriceDigits) {
        sale.verdict = SaleVerdict::PriceTooLong;
        return sale;
    }
    if (!digits(quantity)) {
        sale.verdict = SaleVerdict::BadQuantity;
        return sale;
    }
    sale.quantity = significant(quantity);
    return sale;
}

std::string_view messageOf(SaleVerdict verdict)
{
    switch (verdict) {
    case SaleVerdict::PriceTooLow:
        return "出售金币不能低于10金币 ";
    case SaleVerdict::PriceTooLong:
        return "物品出售价格不能高于8位 ";
    case SaleVerdict::BadQuantity:
        return "价格和数量设置不正确 ";
    case SaleVerdict::Send:
        break;
    }
    return {};
}

} // namespace market
