// The sale form's check, case by case: what stops a sale with which
// message, and the texts a sale sends.
#include "modules/market/SaleCheck.h"

#include <gtest/gtest.h>

namespace market {
namespace {

TEST(SaleCheck, StopsPricesBelowTenOrLongerThanEightDigitsAndSendsDigitsWithoutLeadingZeros)
{
    struct Case {
        const char* price;
        const char* quantity;
        SaleVerdict verdict;
        const char* sentPrice;
        const char* sentQuantity;
    };
    const Case cases[] = {
        {"", "1", SaleVerdict::PriceTooLow, "", ""},
        {"0", "1", SaleVerdict::PriceTooLow, "", ""},
        {"9", "1", SaleVerdict::PriceTooLow, "", ""},
        {"000000009", "1", SaleVerdict::PriceTooLow, "", ""},
        {"10", "1", SaleVerdict::Send, "10", "1"},
        {"99999999", "3", SaleVerdict::Send, "99999999", "3"},
        {"123456789", "1", SaleVerdict::PriceTooLong, "", ""},
        {"0012", "007", SaleVerdict::Send, "12", "7"},
        // The quantity's range is the server's: none is 0, and any count of digits goes.
        {"50", "", SaleVerdict::Send, "50", "0"},
        {"50", "123456789012", SaleVerdict::Send, "50", "123456789012"},
        // Only digits are prices and quantities, whatever reached the fields.
        {"abc", "1", SaleVerdict::PriceTooLow, "", ""},
        {"1e3", "1", SaleVerdict::PriceTooLow, "", ""},
        {" 50", "1", SaleVerdict::PriceTooLow, "", ""},
        {"-50", "1", SaleVerdict::PriceTooLow, "", ""},
        {"50", "2x", SaleVerdict::BadQuantity, "50", ""},
        {"50", "-1", SaleVerdict::BadQuantity, "50", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.price) + " / " + c.quantity);
        const Sale sale = checkSale(c.price, c.quantity);
        EXPECT_EQ(sale.verdict, c.verdict);
        if (c.verdict == SaleVerdict::Send) {
            EXPECT_EQ(sale.price, c.sentPrice);
            EXPECT_EQ(sale.quantity, c.sentQuantity);
        }
    }
    EXPECT_EQ(messageOf(SaleVerdict::PriceTooLow), "出售金币不能低于10金币 ");
    EXPECT_EQ(messageOf(SaleVerdict::PriceTooLong), "物品出售价格不能高于8位 ");
    EXPECT_EQ(messageOf(SaleVerdict::BadQuantity), "价格和数量设置不正确 ");
    EXPECT_TRUE(messageOf(SaleVerdict::Send).empty());
}

} // namespace
} // namespace market
