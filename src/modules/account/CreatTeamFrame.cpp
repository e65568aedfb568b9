/*
 * Builds the two pages of the club wizard and fills in the details of the star on show. buildPages
 * starts from an empty canvas, lays down the star page, then the badge and jersey page over it,
 * then the prompt and the button over both. The creation rows feed all three carousels, and
 * showStar writes one row's star into the labels and the radar. showStar uses fields that
 * buildPages creates, so buildPages has to run first.
 */
#include "modules/account/CreatTeamFrame.h"

#include "data/ClientData.h"
#include "modules/account/names.h"
#include "shell/records/GameConfig.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/PictureKit.h"

namespace account {

using namespace platform::display;

// Every picture gets the same place and size, and the items keep the order of files, so an item's
// index is its file's index.
std::vector<ui::SelectBtn::Item> carouselItems(
    const std::vector<std::string>& files, double x, double y, double width, double height)
{
    std::vector<ui::SelectBtn::Item> items;
    for (const auto& file : files)
        items.push_back({shell::GameConfig::resourcePath + "create/" + file, x, y, width, height});
    return items;
}

CreatTeamFrame::CreatTeamFrame(platform::TweenEngine& tweens, ui::PictureKit& pictures)
    : Canvas(kQualifiedName)
    , m_tweens(tweens)
    , m_pictures(pictures)
{
}

std::shared_ptr<ui::SelectBtn> CreatTeamFrame::makeCarousel() const
{
    return std::make_shared<ui::SelectBtn>(&m_tweens, m_pictures.bitmapLoader());
}

// Only takes the pages off the display; the members still hold them until the next buildPages
// replaces them.
void CreatTeamFrame::emptyPages()
{
    removeChildren();
}

void CreatTeamFrame::buildPages(const std::vector<CreationRow>& rows, const std::string& name, bool iosPhone)
{
    emptyPages();
    buildStarPage(rows, name, iosPhone);
    buildIconPage(rows);
    txt_prompt = ui::addLabel(
        *this, "欢迎来到Torvane。首先请选择一个标志来做俱乐部的队微。", 60, 40, 24, 0xFFFFFF, names::prompt);
    btn_forward = ui::DastroComponent::createButton(this,
        {.x = 660,
            .y = 560,
            .width = 260,
            .height = 56,
            .skin = "createForward",
            .label = "继续",
            .size = 22});
    btn_forward->setName(std::string(names::forwardButton));
}

void CreatTeamFrame::buildIconPage(const std::vector<CreationRow>& rows)
{
    selectIcon = std::make_shared<Sprite>();
    selectIcon->setName("selectIcon");
    ui::addPicture(*selectIcon, "CreateTeamBg");
    std::vector<std::string> badges;
    std::vector<std::string> jerseys;
    // Both lists take one entry from every row, so an index in either list is also the row's
    // index.
    for (const auto& row : rows) {
        badges.push_back(row.teamLogo);
        jerseys.push_back(row.jerseyLogo);
    }
    badgeCarousel = makeCarousel();
    badgeCarousel->setName(std::string(names::badgeCarousel));
    badgeCarousel->SetValue(carouselItems(badges, 131.5, 0, 277, 310), 530, 310, 105);
    badgeCarousel->setX(155);
    badgeCarousel->setY(158);
    selectIcon->addChild(badgeCarousel);
    jerseyCarousel = makeCarousel();
    jerseyCarousel->setName(std::string(names::jerseyCarousel));
    jerseyCarousel->SetValue(carouselItems(jerseys, 108.5, 33, 323, 239), 530, 255, 100);
    jerseyCarousel->setX(1000);
    jerseyCarousel->setY(158);
    selectIcon->addChild(jerseyCarousel);
    addChild(selectIcon);
}

void CreatTeamFrame::buildStarPage(
    const std::vector<CreationRow>& rows, const std::string& name, bool iosPhone)
{
    selectQiuXing = std::make_shared<Sprite>();
    selectQiuXing->setName("selectQiuXing");
    ui::addPicture(*selectQiuXing, "CreateTeamBg");
    ui::addPicture(*selectQiuXing, "createStarCard", 600, 93);
    // Rows without a star are left out, so a star's index can differ from its row's index: with
    // stars in rows 0 and 2 only, the second picture belongs to row 2.
    std::vector<std::string> stars;
    // With iosPhone set, each star shows dastro.png, still one picture per star, so the indexes
    // stay the same.
    for (const auto& row : rows)
        if (row.star)
            stars.push_back(iosPhone ? std::string("dastro.png") : row.starLogo);
    starCarousel = makeCarousel();
    starCarousel->setName(std::string(names::starCarousel));
    starCarousel->SetValue(carouselItems(stars, 81, 0, 299, 316), 458, 290, 120);
    starCarousel->setX(25);
    starCarousel->setY(93);
    selectQiuXing->addChild(starCarousel);

    txt_starName = ui::addLabel(*selectQiuXing, "", 620, 110, 26, 0xFFE9A0, names::starName);
    txt_starInfo = ui::DastroComponent::addMultiLineTextField(selectQiuXing.get(),
        {.x = 620,
            .y = 150,
            .width = 170,
            .height = 190,
            .size = 18,
            .color = 0xFFFFFF,
            .type = ui::FieldType::Dynamic});
    txt_starDesc = ui::DastroComponent::addMultiLineTextField(selectQiuXing.get(),
        {.x = 620,
            .y = 350,
            .width = 300,
            .height = 150,
            .size = 16,
            .color = 0xDDE6EE,
            .type = ui::FieldType::Dynamic});
    radar = std::make_shared<ui::rodaUi>();
    radar->init();
    radar->setScaleX(0.7);
    radar->setScaleY(0.7);
    radar->setX(844);
    radar->setY(213);
    selectQiuXing->addChild(radar);

    ui::addPicture(*selectQiuXing, "createNameFrame", 130, 440);
    txt_name = ui::DastroComponent::addInputTextField(selectQiuXing.get(),
        {.x = 150, .y = 448, .width = 260, .height = 36, .size = 24, .color = 0x2B2B2B, .maxChars = 12});
    txt_name->setName(std::string(names::clubName));
    // The field starts with the name passed in, so a rebuild keeps a typed name only if the caller
    // hands it back.
    txt_name->setText(name);
    addChild(selectQiuXing);
}

void CreatTeamFrame::showStar(const CreationRow& row)
{
    // Without a star nothing is written, so the texts and the radar keep what they showed before.
    if (!row.star)
        return;
    const auto& p = *row.star;
    txt_starName->setText(p.name);
    // The std::string lets the literal be joined with + on the next line.
    const std::string position(data::ClientData::shared().getLocalName(std::to_string(row.site)));
    txt_starInfo->setText("位置:" + position + "\n进攻:" + std::to_string(p.hit)
        + "\n防守:" + std::to_string(p.defend) + "\n速度:" + std::to_string(p.speed)
        + "\n技术:" + std::to_string(p.skill) + "\n力量:" + std::to_string(p.body));
    txt_starDesc->setText(row.starDesc);
    // The radar takes hit, speed, body, skill, defend, which is not the order of the text above; a
    // mix-up would still compile, as all five pairs have the same type.
    radar->setValue({{{double(p.hit), 175}, {double(p.speed), 175}, {double(p.body), 175},
        {double(p.skill), 175}, {double(p.defend), 175}}});
}

} // namespace account
