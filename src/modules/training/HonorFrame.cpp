/*
 * Lays out the honor hall: a tab row, one page for each kind of buff, and a 2 x 2 grid of cards on
 * each page. A page only displays what it is given: keys arrive through its list, whose cards look
 * up their own text and picture, and the page numbers arrive through HonorTabCon::setValue().
 * HonorFrame creates the pages first and then wraps them in tabs. No button gets its click handler
 * here.
 */
#include "modules/training/HonorFrame.h"

#include "data/ClientData.h"
#include "modules/training/names.h"
#include "platform/core/Log.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/PictureKit.h"
#include "ui/pictures/PicConfig.h"

namespace training {

using namespace platform::display;
using platform::Value;

namespace {

constexpr uint32_t kName = 0xFFE08A;
constexpr uint32_t kDesc = 0xFFFFFF;
// Where the pages stand on the stage: the tab row under the title bar and
// its announcement window, the pages under the tab row.
constexpr double kPageY = 168;
constexpr double kTabsX = 30;
constexpr double kTabsY = 128;

std::shared_ptr<ui::Tab> makeTab(std::string title, std::shared_ptr<ui::TabContainer> page)
{
    return std::make_shared<ui::Tab>(
        std::move(title), std::move(page), 132, 36, "tab1", 0x009900, 0xFFFFFF, 16);
}

} // namespace

// Without a picture kit the card still shows its name and description but never loads a picture.
HonorElements::HonorElements(ui::FixedList& list, ui::PictureKit* pictures)
    : IListElement("HonorElements")
    , m_pictures(pictures)
{
    (void)list;
    auto background = ui::addPicture(*this, ui::PicConfig::StorageItemBG_Ex);
    // The card is drawn at 447 x 159 inside grid cells of 455 x 172, which leaves gaps of 8 px
    // across and 13 px down.
    ui::showPicture(*background, ui::PicConfig::StorageItemBG_Ex, 447, 159);
    picture = std::make_shared<ui::MxBitmap>();
    picture->setSize(111, 111);
    picture->setX(20);
    picture->setY(24);
    addChild(picture);
    txt_name = ui::addLabel(*this, "", 150, 22, 18, kName, "txt_buffname");
    txt_desc = ui::DastroComponent::addMultiLineTextField(this,
        {.x = 150,
            .y = 52,
            .width = 280,
            .height = 96,
            .size = 14,
            .color = kDesc,
            .bold = true,
            .type = TextFieldType::Dynamic});
    txt_desc->setName("txt_buffdesc");
    // Keeps the description field from taking mouse events itself.
    txt_desc->setMouseEnabled(false);
}

void HonorElements::setValue(const Value& id)
{
    // Cleared before the lookup, so neither a missing row nor a picture still loading leaves the
    // previous buff's image on the card.
    picture->setBitmapData(nullptr);
    const std::string key = id.toString();
    const data::Teshubuff* row = data::ClientData::shared().findTeShu(key);
    if (!row) {
        platform::log::debug("training", "no special buff ", key, "; its card stays blank");
        txt_name->setText("");
        txt_desc->setText("");
        return;
    }
    txt_name->setText(row->buffname);
    txt_desc->setText(row->buffdesc);
    if (m_pictures)
        m_pictures->loadLoose("items/" + std::string(row->pic2), picture);
}

HonorTabCon::HonorTabCon(ui::PictureKit& pictures)
    : TabContainer(kQualifiedName)
{
    fix = std::make_shared<ui::FixedList>(2, 2, 455, 172);
    // The kit is captured by reference and each card keeps a pointer to it, so it must outlive the
    // page.
    fix->build(
        [&pictures](ui::FixedList& owner) { return std::make_shared<HonorElements>(owner, &pictures); });
    fix->setName(std::string(names::honorCards));
    fix->setX(25);
    fix->setY(4);
    addChild(fix);

    btn_prev = ui::DastroComponent::createButton(
        this, {.x = 380, .y = 338, .width = 29, .height = 40, .skin = "prev", .label = ""});
    btn_prev->setName(std::string(names::honorPrev));
    ui::addPicture(*this, ui::PicConfig::StoragePage_Ex, 425, 340);
    txt_page = ui::addLabel(*this, "", 0, 348, 16, 0x4A3415, names::honorPage);
    btn_next = ui::DastroComponent::createButton(
        this, {.x = 551, .y = 338, .width = 29, .height = 40, .skin = "next", .label = ""});
    btn_next->setName(std::string(names::honorNext));

    ui::addPicture(*this, ui::PicConfig::downBarBG_Ex, 26, 386);
    btn_back = ui::DastroComponent::createButton(
        this, {.x = 38, .y = 388, .width = 72, .height = 72, .skin = "btn5", .label = ""});
    btn_back->setName(std::string(names::honorBack));
    // Gives the page text a value before the first draw; it needs txt_page to exist.
    setValue(1, 1);
}

// The text is set before it is placed because its width decides the position: a text 30 px wide
// goes to 425 + (110 - 30) / 2 = 465.
void HonorTabCon::setValue(int current, int total)
{
    txt_page->setText(std::to_string(current) + "/" + std::to_string(total));
    // Centred on the page-number box (110 px wide).
    txt_page->setX(425 + (110 - txt_page->width()) / 2);
}

HonorFrame::HonorFrame(ui::PictureKit& pictures)
    : Sprite(std::string(names::honorFrame))
{
    ui::addPicture(*this, "TongYongBg");
    auto line = ui::addPicture(*this, ui::PicConfig::tab_Line_Ex, 16, kPageY - 4);
    ui::showPicture(*line, ui::PicConfig::tab_Line_Ex, 928, 4);
    // The pages must exist before makeTab() runs, since each tab takes a pointer to its page.
    for (auto& page : pages)
        page = std::make_shared<HonorTabCon>(pictures);
    // The page offset is relative to the navigator. With the navigator at (30, 128), an offset of
    // (-30, 40) puts the pages at (0, 168) on the frame.
    navigator = std::make_shared<ui::TabNavigator>(-kTabsX, kPageY - kTabsY);
    navigator->setX(kTabsX);
    navigator->setY(kTabsY);
    addChild(navigator);
    tabs[0] = makeTab("国家荣耀", pages[0]);
    tabs[1] = makeTab("俱乐部荣耀", pages[1]);
    tabs[2] = makeTab("高级荣誉", pages[2]);
    // Side by side without gaps; the advanced tab stays out of the row.
    navigator->addTab(tabs[0], 0);
    navigator->addTab(tabs[1], 0);
}

} // namespace training
