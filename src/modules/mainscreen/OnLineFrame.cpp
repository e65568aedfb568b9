/*
 * Builds the online reward's pop-up and fills it from a list reply. The constructor makes all the
 * parts once, with the lists and the note for an empty one still blank. Each setValue call then
 * turns the reply's items into plain values, which the cells read back by key to show their text
 * and load their picture.
 */
#include "modules/mainscreen/OnLineFrame.h"

#include "modules/mainscreen/names.h"
#include "shell/language/LanguageRunner.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/PictureKit.h"

namespace mainscreen {

using platform::Value;

namespace {

constexpr double kListX = 40;
constexpr double kNowY = 62;
// The upper pictures end at 62 + 71 = 133 and the lower ones start at 214, so the 25 high button
// at 150 stays clear of both.
constexpr double kClaimY = 150;
constexpr double kNextY = 214;

std::shared_ptr<ui::FixedList> rewardList(
    OnLineFrame& frame, ui::PictureKit& pictures, std::string_view name, double y)
{
    // One row of two places, 250 apart: from x 40 the second cell starts at 290, which leaves it
    // 214 of the panel's 504.
    auto list = std::make_shared<ui::FixedList>(OnLineFrame::kShown, 1, OnLineFrame::kCellStep, 0);
    // The maker and its cells hold PICTURES by reference, so the kit must outlive the list.
    list->build([&pictures](ui::FixedList& owner) { return std::make_shared<OnLineItems>(owner, pictures); });
    list->setName(std::string(name));
    list->setX(kListX);
    list->setY(y);
    frame.addChild(list);
    return list;
}

Value cells(const std::vector<OnlineRewardItem>& items)
{
    Value out = Value::array();
    for (const OnlineRewardItem& item : items) {
        // Stops at the places the list was built with: five items give two cells, no items an
        // empty array.
        if (out.length() == size_t(OnLineFrame::kShown))
            break;
        Value cell = Value::object();
        cell.set("name", item.name);
        cell.set("num", item.num);
        cell.set("icon", item.icon);
        out.push(cell);
    }
    return out;
}

} // namespace

OnLineItems::OnLineItems(ui::FixedList&, ui::PictureKit& pictures)
    : IListElement("OnLineItems")
    , m_pictures(pictures)
    , m_picture(std::make_shared<ui::MxBitmap>())
{
    setName("OnLineItems");
    m_picture->setSize(kPictureSize, kPictureSize);
    addChild(m_picture);
    m_text = ui::addLabel(*this, "", kPictureSize + 10, 14, 16, 0xFFFFFF);
    m_text->setMultiline(true);
}

void OnLineItems::setValue(const Value& data)
{
    // The keys read here and below must match those cells() writes.
    m_text->setText(data["name"].toString() + "\n×" + std::to_string(data["num"].toInt32()));
    m_pictures.loadLoose("items/" + data["icon"].toString(), m_picture);
}

OnLineFrame::OnLineFrame(ui::PictureKit& pictures)
{
    setName(std::string(names::onlinePopup));
    // The drawn panel under the backdrop, so a missing backdrop still shows its edges.
    graphics().beginFill(0x1B2B3B);
    graphics().lineStyle(2, 0xC8A85A);
    graphics().drawRoundRect(0, 0, kWidth, kHeight, 16, 16);
    graphics().endFill();
    auto backdrop = std::make_shared<ui::MxBitmap>();
    backdrop->setSize(kWidth, kHeight);
    // Children are drawn in the order they are added, so the backdrop goes in before the title,
    // the lists and the buttons, or it would cover them.
    addChild(backdrop);
    pictures.loadLoose("UI/online/zxlbBG.jpg", backdrop);
    auto title = std::make_shared<ui::MxBitmap>();
    title->setX((kWidth - 200) / 2);
    title->setY(10);
    addChild(title);
    pictures.loadLoose("UI/online/zaixianlibao.png", title);

    nowList = rewardList(*this, pictures, names::onlineNow, kNowY);
    nextList = rewardList(*this, pictures, names::onlineNext, kNextY);
    nextEmpty = ui::addLabel(*this, "", kListX + 20, kNextY + 24, 20, 0xFFFFFF, names::onlineNextEmpty);

    btn_lingqu = ui::DastroComponent::createButton(this,
        {.x = (kWidth - 69) / 2,
            .y = kClaimY,
            .width = 69,
            .height = 25,
            .skin = "zhuanjia",
            .label = shell::LanguageRunner::getLanguageText("ling_qu"),
            .size = 16});
    btn_lingqu->setName(std::string(names::claimButton));
    btn_clear = ui::DastroComponent::createButton(
        this, {.x = kWidth - 50, .y = 6, .width = 44, .height = 44, .skin = "close", .label = ""});
    btn_clear->setName(std::string(names::popupClose));
}

void OnLineFrame::setValue(const OnlineListReply& reply)
{
    nowList->clear();
    nextList->clear();
    nowList->setDataProvider(cells(reply.onlineRewardList));
    nextList->setDataProvider(cells(reply.nextOnlineRewardList));
    // Written on every call, blank included, so the note of an earlier reply does not stay beside
    // a filled list.
    nextEmpty->setText(reply.nextOnlineRewardList.empty() ? "无" : "");
}

} // namespace mainscreen
