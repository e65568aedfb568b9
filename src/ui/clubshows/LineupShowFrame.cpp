/*
 * Lays out the formation page and fills it from one entry of formation id and level. The
 * constructor builds the fixed parts once; setValue then looks the id up in two tables, one for
 * the markers' places and types, the other for the description and bonus rates. The level scales
 * the bonuses and picks the marker pictures. When either table lacks the id, the page falls back
 * to its empty state. The list inside the scroll view is not made here.
 */
#include "ui/clubshows/LineupShowFrame.h"

#include "data/ClientData.h"
#include "platform/core/Log.h"
#include "shell/gateway/Reply.h"
#include "shell/records/GameConfig.h"
#include "ui/clubshows/BarRule.h"
#include "ui/clubshows/ShowTexts.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/components/Toolkit.h"
#include "ui/pictures/BitmapDataLoader.h"

namespace clubshows {

using namespace platform::display;
using platform::Value;

namespace {

constexpr double kBarsX = 660;
constexpr double kBarsY = 176;
constexpr double kBarStep = 38;

// The table keeps the eleven types in separate columns; this gathers them so that a loop can index
// them. N must be 0 to 10, as it is not checked.
int typeOf(const data::Lineupsite& row, int n)
{
    const std::array<int, 11> types = {row.type1, row.type2, row.type3, row.type4, row.type5, row.type6,
        row.type7, row.type8, row.type9, row.type10, row.type11};
    return types[size_t(n)];
}

std::pair<int, int> placeOf(const data::Lineupsite& row, int n)
{
    const std::array<int, 11> xs
        = {row.x1, row.x2, row.x3, row.x4, row.x5, row.x6, row.x7, row.x8, row.x9, row.x10, row.x11};
    const std::array<int, 11> ys
        = {row.y1, row.y2, row.y3, row.y4, row.y5, row.y6, row.y7, row.y8, row.y9, row.y10, row.y11};
    return {xs[size_t(n)], ys[size_t(n)]};
}

} // namespace

LineupShowFrame::LineupShowFrame(ui::BitmapDataLoader* loader)
    : TabContainer(kQualifiedName)
    , m_loader(loader)
{
    setName("LineupShowFrame");
    auto background = ui::addPicture(*this, "lineupShowBG");
    background->setWidth(898);
    background->setHeight(440);
    ui::addPicture(*this, "downBarBG", -4, 444);
    scroll = std::make_shared<ui::ScrollSpriteContainer>(170, 380, 147, 7, 380);
    scroll->setName("scroll_formations");
    scroll->setX(12);
    scroll->setY(30);
    addChild(scroll);
    for (size_t i = 0; i < markers.size(); ++i) {
        markers[i] = std::make_shared<ui::MxBitmap>();
        markers[i]->setSize(55, 80);
        addChild(markers[i]);
    }
    txt_level = ui::DastroComponent::addTextField(
        this, {.text = "", .x = 820, .y = 22, .width = 60, .size = 22, .color = 0xFFE38A, .bold = true});
    txt_level->setName("txt_formationLevel");
    txt_description = ui::DastroComponent::addMultiLineTextField(this,
        {.x = 560,
            .y = 60,
            .width = 310,
            .height = 100,
            .size = 16,
            .color = 0xFFFFFF,
            .type = ui::FieldType::Dynamic});
    txt_description->setName("txt_formationDescription");
    static constexpr std::array<std::string_view, 6> kCaptions
        = {"进攻", "防守", "速度", "技术", "力量", "综合"};
    for (size_t i = 0; i < bars.size(); ++i) {
        // Rows are 38 apart from 176, so the sixth, the composite, sits at 176 + 5 * 38 = 366.
        const double y = kBarsY + double(i) * kBarStep;
        ui::addLabel(*this, kCaptions[i], kBarsX - 60, y, 18, 0xC8D8F0);
        bars[i] = std::make_shared<Sprite>();
        bars[i]->setX(kBarsX);
        bars[i]->setY(y);
        addChild(bars[i]);
        // The text is added after its bar and shares its place, so it is drawn over the bar.
        barTexts[i] = ui::DastroComponent::addTextField(this,
            {.text = "",
                .x = kBarsX,
                .y = y,
                .width = kBarLength,
                .size = 16,
                .color = 0xFFFFFF,
                .autoSize = ui::AutoSize::Center});
        barTexts[i]->setName("txt_bar" + std::to_string(i));
    }
    btn_back = ui::DastroComponent::createButton(
        this, {.x = 8, .y = 446, .width = 72, .height = 72, .skin = "btn5", .label = ""});
    btn_back->setName("btn_back");
}

// Takes away only what setValue fills; the captions, the background and the formation list stay.
void LineupShowFrame::showEmpty()
{
    for (auto& bar : bars)
        bar->graphics().clear();
    for (auto& text : barTexts)
        text->setText("");
    txt_level->setText("");
    txt_description->setText("");
    for (auto& marker : markers)
        marker->setBitmapData(nullptr);
}

void LineupShowFrame::setValue(const Value& entry)
{
    const std::string id = entry["formationId"].toString();
    const data::Lineupsite* layout = data::ClientData::shared().getLineup(id);
    const data::Formationsite* formation = data::ClientData::shared().getFormationsiteByID(id);
    // Both rows are needed before anything is drawn, so a half-known formation never mixes with
    // the previous one. Only a real entry with an unknown id is logged; an undefined entry is the
    // normal way to ask for the empty page.
    if (!entry.isObject() || !layout || !formation) {
        if (entry.isObject())
            platform::log::debug(
                "clubshows", "formation ", id, " is not in the formation tables; page left empty");
        return showEmpty();
    }
    for (auto& bar : bars)
        bar->graphics().clear();
    const int level = shell::readInt(entry, "formationLevel");
    txt_level->setText(std::to_string(level));
    txt_description->setText(std::string(formation->description));
    const data::Light* first = data::ClientData::shared().getLight("1");
    const data::Light* second = data::ClientData::shared().getLight("2");
    // The two level thresholds for the marker pictures come from the table, with 25 and 50
    // standing in when a row is absent.
    const int low = first ? first->light : 25;
    const int high = second ? second->light : 50;
    for (int n = 0; n < 11; ++n) {
        auto& marker = markers[size_t(n)];
        const auto [x, y] = placeOf(*layout, n);
        // Table x values count from the pitch's left edge, so 100 lands at 287 on the page; y
        // needs no shift.
        marker->setX(x + kPitchX);
        marker->setY(y);
        const std::string file = markerFile(typeOf(*layout, n), level, low, high);
        // Emptying the marker keeps the previous formation's picture from staying at the new
        // place.
        if (file.empty() || !m_loader) {
            marker->setBitmapData(nullptr);
            continue;
        }
        m_loader->load(shell::GameConfig::resourcePath + "lineupShow/" + file, marker);
    }
    const std::array<double, 5> rates = {formation->hitadd, formation->defendadd, formation->speedadd,
        formation->skilladd, formation->heightadd};
    for (size_t i = 0; i < rates.size(); ++i) {
        // The rate is a fraction per level: 0.005 at level 20 gives 10 percent, and a bar of 16.7
        // out of 167.
        const double percent = rates[i] * 100 * level;
        barTexts[i]->setText(shortDecimal(percent) + "%");
        drawCappedBar(
            *bars[i], percent / 100 * kBarLength, 10, rates[i], "qh_zhishua", "qh_zhishub", "qh_zhishuc");
    }
    // Each level is worth 5 points, so level 20 shows "100/500" and level 100 fills the bar.
    // Dividing by 500.0 matters: whole-number division would give 0 for anything below 500.
    const int composite = level * 5;
    barTexts[5]->setText(std::to_string(composite) + "/500");
    drawCappedBar(*bars[5], composite / 500.0 * kBarLength, 9, composite, "lineup_zongheA", "lineup_zongheB",
        "lineup_zongheC");
}

} // namespace clubshows
