/*
 * Lays out a player dialog once in the constructor and refills the same fields on each call of
 * setValue. The score is read from the offer itself, while name, country, attributes, levels and
 * pictures come from the table row found by the offer's player id and the current edition. Fixed
 * tables at the top pair each label with its figure by position, so label order and value order
 * have to change together.
 */
#include "modules/signing/PlayersMessageFrame.h"

#include "data/ClientData.h"
#include "modules/signing/SignTexts.h"
#include "modules/signing/names.h"
#include "platform/display/Shape.h"
#include "shell/gateway/Reply.h"
#include "shell/records/GameConfig.h"
#include "shell/records/PlayerQuality.h"
#include "ui/clubshows/PlayerPictures.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/GDI.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/Edition.h"
#include "ui/kit/PictureKit.h"

namespace signing {

using namespace platform::display;
using platform::Value;

namespace {

// Here speed stands before skill, the reverse of the exchange tiles. The order must match the
// array shown in setValue.
constexpr std::array<std::string_view, 5> kAttributeLabels = {"进攻", "防守", "速度", "技术", "力量"};
// The site ids of the two columns, top to bottom, left column first.
constexpr std::array<int, 14> kColumnSites = {1, 3, 7, 5, 10, 13, 12, 4, 2, 6, 8, 9, 11, 14};
// Each label names the site at the same index in kColumnSites: index 2 is "MC" and site 7. Moving
// one entry means moving the other.
constexpr std::array<std::string_view, 14> kColumnLabels
    = {"ST", "AML", "MC", "MR", "WBL", "DC", "DL", "AMC", "AMR", "ML", "DMC", "WBR", "DR", "GK"};

} // namespace

PlayersMessageFrame::PlayersMessageFrame(ui::PictureKit& pictures)
    : Sprite(std::string(names::info))
    , m_pictures(pictures)
{
    // The dimmed screen, and the dialog on it.
    auto veil = std::make_shared<Shape>();
    veil->graphics().beginFill(0x000000, 0.3);
    veil->graphics().drawRect(0, 0, 960, 640);
    veil->graphics().endFill();
    addChild(veil);
    auto panel = std::make_shared<Sprite>();
    // The offsets centre the dialog on the 960 x 640 veil: (960 - 667) / 2 = 146.5 and (640 - 298)
    // / 2 = 171. What is added to the panel is placed relative to the dialog's corner.
    panel->setX(kX);
    panel->setY(kY);
    addChild(panel);
    auto dialog = std::make_shared<Shape>();
    ui::GDI::drawAlert_Smaller(dialog->graphics(), 0, 0, kWidth, kHeight);
    panel->addChild(dialog);
    auto background = std::make_shared<ui::MxBitmap>();
    background->setX(10);
    background->setY(40);
    panel->addChild(background);
    pictures.loadLoose("UI/sign/messageBG.jpg", background);
    auto title = std::make_shared<ui::MxBitmap>();
    title->setX((kWidth - 160) / 2);
    title->setY(8);
    panel->addChild(title);
    pictures.loadLoose("UI/sign/playerMessage.png", title);

    // Added before the head so that it lies behind it. At 105 x 125 against 102 x 121 it shows as
    // a thin rim around the picture.
    headBg = std::make_shared<Bitmap>();
    headBg->setX(24);
    headBg->setY(62);
    panel->addChild(headBg);
    head = std::make_shared<ui::MxBitmap>();
    head->setSize(102, 121);
    head->setX(25);
    head->setY(64);
    panel->addChild(head);
    txt_name = ui::addLabel(*panel, "", 24, 196, 18, 0xFFFFFF, "txt_name");
    flag = std::make_shared<ui::MxBitmap>();
    flag->setSize(32, 24);
    flag->setX(24);
    flag->setY(226);
    panel->addChild(flag);
    txt_country = ui::addLabel(*panel, "", 62, 228, 16, 0xFFFFFF, "txt_country");
    ui::addLabel(*panel, "评分", 24, 256, 16, 0xC8D8F0);
    txt_score = ui::addLabel(*panel, "", 70, 256, 16, 0xFFE38A, "txt_score");

    for (size_t i = 0; i < values.size(); ++i) {
        const double y = 66 + double(i) * 44;
        ui::addLabel(*panel, kAttributeLabels[i], 150, y + 6, 16, 0xC8D8F0);
        values[i] = ui::addLabel(*panel, "", 196, y, 14, 0xFFFFFF);
        bars[i] = std::make_shared<Bitmap>();
        bars[i]->setX(196);
        bars[i]->setY(y + 20);
        panel->addChild(bars[i]);
    }
    for (size_t i = 0; i < levels.size(); ++i) {
        // The first seven entries fill the left column and the rest the right. Entry 8, "AMR",
        // gets x = 530 and y = 62 + 1 * 32 = 94.
        const double x = i < 7 ? 400 : 530;
        const double y = 62 + double(i % 7) * 32;
        ui::addLabel(*panel, kColumnLabels[i], x, y, 16, 0xC8D8F0);
        levels[i] = ui::addLabel(*panel, "", x + 40, y, 16, 0xFFFFFF);
    }

    btn_clear = ui::DastroComponent::createButton(
        panel.get(), {.x = kWidth - 50, .y = 4, .width = 43, .height = 36, .skin = "Vkclose", .label = ""});
    btn_clear->setName(std::string(names::infoClose));
}

void PlayersMessageFrame::setValue(const Value& offer)
{
    txt_score->setText(scoreText(shell::readNumber(offer, "complexscore"), false));
    const data::Edition edition = ui::currentEdition();
    const data::Playernature* row
        = data::ClientData::shared().getPlayerNatureByID(shell::readText(offer, "playerId"), edition);
    if (!row)
        return;
    txt_name->setText(std::string(row->name));
    // The row's worth sets both this colour and the background behind the head, so the two agree.
    txt_name->setTextColor(shell::PlayerQuality::getPlayerNameColor(row->worth));
    txt_country->setText(std::string(row->location));
    const std::array<int, 5> shown = {row->hit, row->defend, row->speed, row->skill, row->body};
    for (size_t i = 0; i < values.size(); ++i) {
        values[i]->setText(std::to_string(shown[i]));
        ui::showPicture(*bars[i], "nengLiTiao", attributeBar(shown[i], kBarLength), 12);
        // A value of 0 hides the bar. Setting it on each call brings the bar back for the next
        // player with a positive value.
        bars[i]->setVisible(shown[i] > 0);
    }
    const auto siteLevels = row->getSiteArray();
    // Site ids count from 1 and the level array from 0, hence the minus one: entry 4, "WBL", is
    // site 10 and reads siteLevels[9].
    for (size_t i = 0; i < levels.size(); ++i)
        levels[i]->setText("  Lv. " + std::to_string(siteLevels[size_t(kColumnSites[i] - 1)]));
    ui::showPicture(*headBg, shell::PlayerQuality::getPlayerBgName(row->worth), 105, 125);
    clubshows::showPlayerHead(m_pictures, head, row->pic, 102, 121);
    clubshows::showPlayerFlag(m_pictures, flag, row->nationalityicon, 32, 24);
}

} // namespace signing
