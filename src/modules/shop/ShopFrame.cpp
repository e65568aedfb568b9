/*
 * Lays out the shop screen and feeds its grid of cells through indices instead of the offers
 * themselves. showPage stores the page's offers, then hands the list their positions, and each
 * cell looks its offer up through a callback into that store.
 */
#include "modules/shop/ShopFrame.h"

#include "data/ClientData.h"
#include "modules/shop/names.h"
#include "ui/components/ScreenParts.h"

#include <algorithm>

namespace shop {

using platform::Value;

ShopFrame::ShopFrame(ui::PictureKit& pictures)
    : Canvas(kQualifiedName)
{
    setName(std::string(names::shopScreen));
    ui::addPicture(*this, "shopBG", kBackX, kBackY);
    tabBar = std::make_shared<TabBar>(data::ClientData::shared().getShopItemTypeVOArr());
    tabBar->setX(kTabsX);
    tabBar->setY(kTabsY);
    addChild(tabBar);
    list = std::make_shared<ui::FixedList>(2, 2, kColumnStep, kRowStep);
    list->build([this, &pictures](ui::FixedList& owner) {
        auto cell = std::make_shared<ShopItemView>(owner, pictures);
        // Returns a pointer into m_shown, so it holds only until the next showPage; an index
        // outside the page gives null.
        cell->offerAt = [this](int index) {
            return index >= 0 && size_t(index) < m_shown.size() ? &m_shown[size_t(index)] : nullptr;
        };
        return cell;
    });
    list->setX(kListX);
    list->setY(kListY);
    addChild(list);
    downBar = std::make_shared<ShopDownBar>();
    downBar->setX(kBarX);
    downBar->setY(kBarY);
    addChild(downBar);
    pageBar = ui::FlipPageBar::create();
    pageBar->setX(kBarX + 300);
    pageBar->setY(kBarY + 18);
    addChild(pageBar);
    pageBar->turnPagesWithWheelOver(list);
    dialog = std::make_shared<shopAlert>(pictures);
}

void ShopFrame::showPage(std::vector<ShopItemViewVO> offers)
{
    // Stored before the provider is set, so lookups meet the new page. Three offers give indices
    // 0, 1, 2.
    m_shown = std::move(offers);
    Value indices = Value::array();
    for (size_t i = 0; i < m_shown.size(); ++i)
        indices.push(int(i));
    list->setDataProvider(indices);
}

std::vector<ShopItemView*> ShopFrame::cells() const
{
    std::vector<ShopItemView*> out;
    const int count = std::min(list->length(), int(list->listElementArr.size()));
    // The cast holds because the builder above makes only ShopItemView cells.
    for (int i = 0; i < count; ++i)
        out.push_back(static_cast<ShopItemView*>(list->listElementArr[size_t(i)].get()));
    return out;
}

} // namespace shop
