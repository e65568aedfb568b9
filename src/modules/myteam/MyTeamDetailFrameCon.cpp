#include "modules/myteam/MyTeamDetailFrameCon.h"

#include "data/ClientData.h"
#include "platform/core/Log.h"
#include "shell/gateway/Reply.h"
#include "shell/records/GameConfig.h"
#include "shell/records/PlayerQuality.h"
#include "shell/records/UserConfig.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/GDI.h"
#include "ui/components/ScreenParts.h"
#include "ui/components/Toolkit.h"
#include "ui/pictures/BitmapDataLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace myteam {

using namespace platform::display;
using platform::Value;

namespace {

constexpr std::array<std::string_view, 5> kAttributes = {"attack", "defend", "speed", "skill", "body"};

// First N characters (code points) of TEXT.
std::string firstChars(const std::string& text, size_t n)
{
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (count == n)
                return text.substr(0, i);
            ++count;
        }
    }
    return text;
}

size_t charCount(const std::string& text)
{
    return size_t(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string oneDecimal(double value)
{
    std::array<char, 48> buffer {};
    std::snprintf(buffer.data(), buffer.size(), "%.1f", std::floor(value * 10 + 0.5) / 10);
    return buffer.data();
}

std::string levelMark(int level)
{
    if (level == 11)
        return "MAX";
    return level >= 1 && level <= 10 ? "+" + std::to_string(level) : std::string();
}

} // namespace

double powerBar(int power, int buff, int maximum)
{
    if (maximum <= 0)
        return 0;
    const double length = double(power + buff) / double(maximum) * MyTeamDetailFrameCon::kBarLength;
    if (!std::isfinite(length))
        return 0;
    return std::clamp(length, 0.0, MyTeamDetailFrameCon::kBarLength);
}

MyTeamDetailFrameCon::MyTeamDetailFrameCon(ui::BitmapDataLoader* loader)
    : TabContainer(kQualifiedName)
    , m_loader(loader)
{
    setName("MyTeamDetailFrameCon");
    ui::addPicture(*this, "teamDetailFrame");
    ui::addPicture(*this, "downBarBG", -4, 444);
    for (size_t i = 0; i < powers.size(); ++i) {
        const double y = 196 + double(i) * 36;
        bars[i] = std::make_shared<Sprite>();
        bars[i]->setX(92);
        bars[i]->setY(y + 4);
        addChild(bars[i]);
        powers[i] = ui::DastroComponent::addTextField(
            this, {.text = "", .x = 92, .y = y, .width = 134, .size = 16, .color = 0xFFFFFF});
        powers[i]->setName("txt_power" + std::to_string(i));
        grades[i] = std::make_shared<clubshows::PingJiBmp>();
        grades[i]->setX(236);
        grades[i]->setY(y - 2);
        addChild(grades[i]);
    }
    // Two columns of figures right of the powers, then the club line on top.
    for (size_t i = 0; i < 14; ++i) {
        const double x = i < 7 ? 420 : 620;
        const double y = 196 + double(i % 7) * 34;
        texts[i] = ui::DastroComponent::addTextField(
            this, {.text = "", .x = x, .y = y, .width = 120, .size = 16, .color = 0xFFFFFF});
        texts[i]->setName("txt_info" + std::to_string(i));
    }
    const std::array<std::pair<double, double>, 6> top
        = {{{170, 24}, {170, 58}, {330, 58}, {170, 92}, {700, 28}, {700, 120}}};
    for (size_t i = 14; i < texts.size(); ++i) {
        texts[i] = ui::DastroComponent::addTextField(this,
            {.text = "",
                .x = top[i - 14].first,
                .y = top[i - 14].second,
                .width = 160,
                .size = 18,
                .color = 0xFFE38A,
                .bold = i == 14});
        texts[i]->setName("txt_info" + std::to_string(i));
    }
    texts[0]->setName("txt_rank");
    texts[14]->setName("txt_teamname");
    texts[15]->setName("txt_level");
    badge = std::make_shared<ui::MxBitmap>();
    badge->setSize(122, 137);
    badge->setX(20);
    badge->setY(16);
    addChild(badge);
    jersey = std::make_shared<ui::MxBitmap>();
    jersey->setSize(74, 57);
    jersey->setX(470);
    jersey->setY(20);
    addChild(jersey);
    coreHead = std::make_shared<ui::MxBitmap>();
    coreHead->setSize(88, 108);
    coreHead->setX(580);
    coreHead->setY(20);
    addChild(coreHead);
    vip = std::make_shared<ui::MxBitmap>();
    vip->setSize(28, 28);
    addChild(vip);
    txt_message = ui::DastroComponent::addMultiLineTextField(this,
        {.x = 92,
            .y = 388,
            .width = 720,
            .height = 44,
            .size = 14,
            .color = 0xFFFFFF,
            .type = ui::FieldType::Dynamic});
    txt_message->setName("txt_message");
    btn_xiugai = ui::DastroComponent::createButton(
        this, {.x = 820, .y = 392, .width = 28, .height = 28, .skin = "xiugai", .label = ""});
    btn_xiugai->setName("btn_xiugai");
    auto pen = ui::addPicture(*btn_xiugai, "qiuduibianji");
    (void)pen;
    btn_back = ui::DastroComponent::createButton(
        this, {.x = 8, .y = 446, .width = 72, .height = 72, .skin = "btn5", .label = ""});
    btn_back->setName("btn_back");
    btn_TiaoZhan = ui::DastroComponent::createButton(this,
        {.x = 690, .y = 456, .width = 188, .height = 55, .skin = "btn6", .label = "挑   战", .size = 22});
    btn_TiaoZhan->setName("btn_TiaoZhan");
}

void MyTeamDetailFrameCon::setValue(const Value& info)
{
    using shell::readInt;
    using shell::readText;
    for (size_t i = 0; i < kAttributes.size(); ++i) {
        const std::string stem(kAttributes[i]);
        const int power = readInt(info, stem + "_power");
        const int buff = readInt(info, stem + "_power_buff");
        powers[i]->setText(std::to_string(power) + "+" + std::to_string(buff));
        bars[i]->graphics().clear();
        const double length = powerBar(power, buff, readInt(info, "max_" + stem + "_power"));
        if (length >= 1)
            ui::GDI::drawBitmap(bars[i]->graphics(), 0, 0, length, 14, ui::Toolkit::picture("nengLiTiao"));
        grades[i]->setValue(readText(info, stem + "_level"), readInt(info, stem + "_status"));
    }
    const std::array<std::string_view, 14> figures = {"rank", "game_count", "win_count", "draw_count",
        "lose_count", "complex_power", "goals_count", "goals_conceded_count", "goal_diff", "winning",
        "cup_champions", "league_demote_count", "league_promotion_count", "team_state"};
    for (size_t i = 0; i < figures.size(); ++i)
        texts[i]->setText(info[figures[i]].toString() + (figures[i] == "winning" ? "%" : ""));
    const std::string name = readText(info, "teamname");
    texts[14]->setText(charCount(name) > 8 ? firstChars(name, 8) + "..." : name);
    texts[15]->setText("LV." + info["level"].toString());
    texts[16]->setText(info["prestige"].toString());
    const std::string league = readText(info, "leaguename");
    texts[17]->setText(league.empty() ? "--" : firstChars(league, 6));

    vip->setX(texts[15]->x() + texts[15]->textWidth() + 5);
    vip->setY(texts[15]->y());
    vip->setBitmapData(nullptr);
    const int vipLevel = readInt(info, "vip");
    vip->setVisible(vipLevel != 0 && shell::UserConfig::ShowVip);
    if (vipLevel != 0 && shell::UserConfig::ShowVip && m_loader)
        m_loader->load(
            shell::GameConfig::resourcePath + "UI/friend/VIP/V" + std::to_string(vipLevel) + ".png", vip);

    const Value core = info["coreplayer"];
    const data::Edition edition {shell::GameConfig::client, shell::GameConfig::iosOrAnd};
    if (const data::Playernature* row
        = data::ClientData::shared().getPlayerNatureByID(core["playerid"].toString(), edition)) {
        texts[18]->setText(std::string(row->name) + levelMark(readInt(core, "propertystrenglevel")) + "  "
            + oneDecimal(core["complexscore"].toNumber()) + "  " + core["locationstrenglevel"].toString()
            + "  " + core["player_comprehensive_power"].toString());
        texts[18]->setTextColor(shell::PlayerQuality::getPlayerNameColor(row->worth));
        if (m_loader)
            m_loader->load(shell::GameConfig::resourcePath + "playerImg/" + std::string(row->pic), coreHead);
    } else {
        if (!core.isUndefined())
            platform::log::debug(
                "myteam", "core player ", core["playerid"].toString(), " is not in the player table");
        texts[18]->setText("--");
        coreHead->setBitmapData(nullptr);
    }
    txt_message->setText(readText(info, "teamdeclaration"));
    const std::string formationId = info["formation_id"].toString();
    if (const data::Formationsite* formation = data::ClientData::shared().getFormationsiteByID(formationId))
        texts[19]->setText(std::string(formation->name) + " lv." + info["formation_level"].toString());
    else
        texts[19]->setText("--");
    if (m_loader) {
        m_loader->load(shell::GameConfig::resourcePath + "xiangxiduihui/" + readText(info, "badge"), badge);
        m_loader->load(shell::GameConfig::resourcePath + "xiangxiqiuyi/" + readText(info, "jersey"), jersey);
    }
}

} // namespace myteam
