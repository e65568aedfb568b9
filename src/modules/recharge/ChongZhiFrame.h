// The recharge screen: a small framed dialog (700 x 540) titled
// "chongzhi_title", one column of six offer rows 80 px apart and the corner
// close. A row (ChongZhiElements, 672 x 75) shows the gold picture, the
// gold amount, "额外优惠" over the extra gold ("--" for none) and the buy
// button, labelled with the price once the row has its offer; the button
// raises "ChongZhiBuy" on the list with the row's offer.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/pictures/MxBitmap.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ui {
class PictureKit;
}

namespace recharge {

class ChongZhiElements : public ui::IListElement {
public:
    ChongZhiElements(ui::FixedList& list, ui::PictureKit& pictures);
    // ENTRY is an offer of the list ({id, rmb, desc, jinbi, ewai}).
    void setValue(const platform::Value& entry) override;
    const platform::Value& entry() const { return m_entry; }

    std::shared_ptr<ui::MxBitmap> goldIcon;
    std::shared_ptr<platform::display::TextField> txt_jinbi;
    std::shared_ptr<platform::display::TextField> txt_ewai;
    std::shared_ptr<ui::Button> btn_buy;

private:
    ui::FixedList& m_list;
    platform::Value m_entry;
    platform::ListenerToken m_buyEar;
};

class ChongZhiFrame : public platform::display::Sprite {
public:
    static constexpr double kWidth = 700;
    static constexpr double kHeight = 540;
    static constexpr double kRowStep = 80;
    static constexpr int kRows = 6;
    static constexpr std::string_view BUY = "ChongZhiBuy";

    explicit ChongZhiFrame(ui::PictureKit& pictures);

    // The rows of OFFERS, at most six; an empty array empties the list.
    void showOffers(const platform::Value& offers);
    std::vector<ChongZhiElements*> rows() const;

    std::shared_ptr<ui::FixedList> list;
    std::shared_ptr<ui::Button> btn_close;
};

} // namespace recharge
