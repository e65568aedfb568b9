/*
 * Builds the login award pop-up once in the constructor and redraws it for each state. A redraw
 * enters through setValue, which reduces the count of days to a day from 1 to 5, sets the claim
 * button, paints the boxes through StateHei and paintBox, and ends in showRow, which fills the two
 * reward cells from the client data. Between redraws the frame remembers only the boxes' picture
 * names and the day whose row was last looked up.
 */
#include "modules/rewards/LoginAwardFrame.h"

#include "data/ClientData.h"
#include "platform/core/Log.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/PictureKit.h"

#include <algorithm>

namespace rewards {

using namespace platform::display;

namespace {

constexpr double kBoxX = 92;
constexpr double kBoxY = 150;
constexpr double kBoxStep = 110;
constexpr double kBoxSize = 96;
constexpr double kCellY = 290;

} // namespace

int loginAwardDay(int days)
{
    // A run of 12 days gives 5 and a count of 0 gives 1, so the result less one is a valid box
    // index.
    return std::clamp(days, 1, 5);
}

LoginAwardFrame::LoginAwardFrame(ui::PictureKit& pictures)
    : Canvas(kQualifiedName)
    , m_pictures(pictures)
{
    ui::addPicture(*this, "LoginAwardBG");
    txt_days = ui::DastroComponent::addTextField(
        this, {.text = "99", .x = 330, .y = 88, .width = 60, .size = 26, .color = 0xFF0000, .bold = true});
    txt_days->setName("txt_days");
    for (size_t i = 0; i < 5; ++i) {
        const double x = kBoxX + kBoxStep * double(i);
        bmp_box[i] = std::make_shared<Bitmap>();
        bmp_box[i]->setName("box" + std::to_string(i + 1));
        bmp_box[i]->setX(x);
        bmp_box[i]->setY(kBoxY);
        bmp_box[i]->setVisible(false);
        addChild(bmp_box[i]);
    }
    // The caption runs across the boxes' lower edge.
    auto caption = ui::addPicture(*this, "LoginAwardDay", kBoxX, kBoxY + kBoxSize - 12);
    // Four steps and one box make 536, the span from the first box's left edge to the last one's
    // right edge.
    ui::showPicture(*caption, "LoginAwardDay", kBoxStep * 4 + kBoxSize, 24);
    for (size_t i = 0; i < 5; ++i) {
        spot[i] = std::make_shared<ui::ShouTipShape>(kBoxSize, kBoxSize);
        spot[i]->setName(std::to_string(i + 1));
        spot[i]->setX(kBoxX + kBoxStep * double(i));
        spot[i]->setY(kBoxY);
        addChild(spot[i]);
    }
    for (size_t k = 0; k < 2; ++k) {
        const double x = 140 + 233 * double(k);
        auto panel = ui::addPicture(*this, "AwardBG", x, kCellY);
        ui::showPicture(*panel, "AwardBG", 210, 86);
        icon[k] = std::make_shared<ui::MxBitmap>();
        icon[k]->setSize(66, 66);
        icon[k]->setX(x + 10);
        icon[k]->setY(kCellY + 10);
        addChild(icon[k]);
        txt_good[k]
            = ui::addLabel(*this, "", x + 84, kCellY + 30, 16, 0xFFFFFF, "txt_good" + std::to_string(k));
    }
    btn_get = ui::DastroComponent::createButton(this,
        {.x = (kWidth - 120) / 2,
            .y = 386,
            .width = 120,
            .height = 44,
            .skin = "tanChuClear",
            .label = "领取",
            .size = 20});
    btn_get->setName("btn_get");
    btn_close = ui::DastroComponent::createButton(
        this, {.x = kWidth - 52, .y = 8, .width = 43, .height = 36, .skin = "Vkclose", .label = ""});
    btn_close->setName("btn_close");
}

void LoginAwardFrame::paintBox(size_t index, const std::string& picture)
{
    // The name is kept beside the bitmap so that box() can report it. INDEX is not checked and
    // must be under 5.
    m_boxes[index] = picture;
    bmp_box[index]->setVisible(!picture.empty());
    if (picture.empty())
        bmp_box[index]->setBitmapData(nullptr);
    else
        ui::showPicture(*bmp_box[index], picture, kBoxSize, kBoxSize);
}

void LoginAwardFrame::StateHei(int n)
{
    n = std::clamp(n, 0, 5);
    // Index n matches neither branch, so the caller has to paint that box itself. With n = 5 no
    // box is left over and all five are taken.
    for (int i = 0; i < 5; ++i) {
        if (i < n)
            paintBox(size_t(i), "AwardState1");
        else if (i > n)
            paintBox(size_t(i), "");
    }
}

void LoginAwardFrame::setValue(int days, bool receive)
{
    const int t = loginAwardDay(days);
    // The text shows the count unclamped: it can read 12 while the boxes and cells show day 5.
    txt_days->setText(std::to_string(days));
    btn_get->setEnable(receive);
    // With 3 days and the award still to claim, box 3 gets AwardState0, boxes 1 and 2 get
    // AwardState1, and 4 and 5 are emptied.
    if (receive) {
        paintBox(size_t(t - 1), "AwardState0");
        StateHei(t - 1);
    } else {
        // StateHei(t) leaves the box after day t alone, so it is emptied here. Day 5 has no such
        // box, and index 5 would lie past the array.
        if (t < 5)
            paintBox(size_t(t), "");
        StateHei(t);
    }
    showRow(t);
}

void LoginAwardFrame::showRow(int day)
{
    m_row = day;
    const data::Loginreword* row = data::ClientData::shared().getLoginAward(std::to_string(day));
    // Clearing comes before the row is checked, so a day without a row does not keep the goods of
    // the day shown before.
    for (size_t k = 0; k < 2; ++k) {
        icon[k]->setBitmapDataCache(nullptr);
        icon[k]->setBitmapData(nullptr);
        txt_good[k]->setText("");
    }
    if (!row) {
        platform::log::debug("rewards", "login award day ", day, " has no row; cells left empty");
        return;
    }
    txt_good[0]->setText(std::string(row->name1) + "×" + std::to_string(row->goodsnumber1));
    txt_good[1]->setText(std::string(row->name2) + "×" + std::to_string(row->goodsnumber2));
    m_pictures.loadLoose("loginAward/" + std::string(row->icon1), icon[0]);
    m_pictures.loadLoose("loginAward/" + std::string(row->icon2), icon[1]);
}

} // namespace rewards
