/*
 * Builds the whole tactics screen in the constructor and later swaps the contents of its two
 * scrolling lists. The parts are added from back to front, so a later child lies over an earlier
 * one. Cards start hidden and the totals empty, because the mediator fills and shows them after
 * construction. showRows and showFormations work alike: they take the old sprites out of a holder,
 * stack the new ones in it and tell the scroller the new height.
 */
#include "modules/tactics/TacticsFrame.h"

#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"

namespace tactics {

using namespace platform::display;

namespace {

// The callers pass y values 24 apart, from 96 to 216, so the six totals form one column at x 200.
std::shared_ptr<TextField> total(TacticsFrame& frame, std::string_view name, double y)
{
    auto field = ui::DastroComponent::addTextField(&frame,
        {.text = "",
            .x = 200,
            .y = y,
            .width = 90,
            .size = 16,
            .color = 0xFFFFFF,
            .bold = true,
            .autoSize = AutoSize::Center});
    field->setName(std::string(name));
    return field;
}

std::shared_ptr<ui::Button> button(
    TacticsFrame& frame, std::string_view name, double x, int width, int height, std::string_view skin)
{
    // The bottom edge stays 6 above y 640 whatever the height: a 49 high button gets y 585, and a
    // 68 high one gets 566, the top of the bottom bar.
    auto made = ui::DastroComponent::createButton(&frame,
        {.x = x, .y = 640 - double(height) - 6, .width = width, .height = height, .skin = skin, .label = ""});
    made->setName(std::string(name));
    return made;
}

// The caption laid over a module button, inside it so that presses on the words reach the button.
void caption(ui::Button& under, std::string_view text)
{
    auto field = ui::DastroComponent::addTextField(&under,
        {.text = text,
            .x = 0,
            .y = 20,
            .width = 156,
            .size = 24,
            .color = 0xFFFFFF,
            .bold = true,
            .autoSize = AutoSize::Center});
    field->setMouseEnabled(false);
}

} // namespace

TacticsFrame::TacticsFrame(ui::BitmapDataLoader* loader)
    : Canvas(kQualifiedName)
{
    setName("TacticsFrame");
    tip = std::make_shared<ui::stageTip>();
    ui::addPicture(*this, "tacticsBG");
    ui::addPicture(*this, "downBarBG", 0, 566);
    txt_jingong = total(*this, "txt_jingong", 96);
    txt_fangshou = total(*this, "txt_fangshou", 120);
    txt_sudu = total(*this, "txt_sudu", 144);
    txt_jishu = total(*this, "txt_jishu", 168);
    txt_liliang = total(*this, "txt_liliang", 192);
    txt_zonghe = total(*this, "txt_zonghe", 216);

    // Both scrollers are added empty here; their holders go in when showRows or showFormations is
    // called.
    playerScorll = std::make_shared<ui::ScrollSpriteContainer>(kListWidth, kListHeight, kListWidth, 0, 400);
    playerScorll->setName("playerScorll");
    playerScorll->setX(kListX);
    playerScorll->setY(kListY);
    addChild(playerScorll);
    rowsHolder = std::make_shared<Sprite>();
    formationScorll = std::make_shared<ui::ScrollSpriteContainer>(104, 436, 104, 0, 430);
    formationScorll->setName("formationScorll");
    formationScorll->setX(846);
    formationScorll->setY(100);
    addChild(formationScorll);
    formationsHolder = std::make_shared<Sprite>();

    btn_qiehuantibu = std::make_shared<ui::BtnBmpXT>("", 104, 480, 73, 68, "tibuUp", "tibuDown");
    btn_qiehuantibu->setName("btn_qiehuantibu");
    // This is the toggle's state for the pitch view, the same one the mediator's showView(false)
    // sets.
    btn_qiehuantibu->btnDwon();
    addChild(btn_qiehuantibu);

    btn_fanhui = button(*this, "btn_fanhui", 12, 49, 47, "btn5");
    btn_zidongshezhi = button(*this, "btn_zidongshezhi", 200, 147, 49, "zidongshezhi");
    btn_baochizhenrong = button(*this, "btn_baochizhenrong", 360, 147, 49, "baochizhenrong");
    btn_zhenxingqianghua = button(*this, "btn_zhenxingqianghua", 600, 156, 68, "zhenrongUse");
    caption(*btn_zhenxingqianghua, "阵型强化");
    btn_zhanshuyanjiu = button(*this, "btn_zhanshuyanjiu", 770, 156, 68, "zhenrongUse");
    caption(*btn_zhanshuyanjiu, "战术研究");

    // Pitch cards get no position here because it depends on the chosen formation; the mediator's
    // layoutPitch sets it.
    for (size_t i = 0; i < onSitePlayerList.size(); ++i) {
        onSitePlayerList[i] = std::make_shared<PlayerOnSite>(loader);
        onSitePlayerList[i]->setName("onSite" + std::to_string(i));
        onSitePlayerList[i]->setVisible(false);
        addChild(onSitePlayerList[i]);
    }
    for (size_t k = 0; k < tibuList.size(); ++k) {
        tibuList[k] = std::make_shared<PlayerOnSite>(loader);
        tibuList[k]->setName("tibu" + std::to_string(k));
        // Bench places do not depend on the formation, so position and role are set once and stay.
        tibuList[k]->setX(tibuPoint[k][0]);
        tibuList[k]->setY(tibuPoint[k][1]);
        tibuList[k]->setPlayerRole("0");
        tibuList[k]->setVisible(false);
        addChild(tibuList[k]);
    }
    // Added last so that the dragged picture is drawn over the cards. The mediator's moveDrag
    // subtracts half of this 62 by 83 size, so the two must change together.
    dragPlayerImg = std::make_shared<ui::MxBitmap>();
    dragPlayerImg->setSize(62, 83);
    dragPlayerImg->setVisible(false);
    addChild(dragPlayerImg);
}

void TacticsFrame::showRows(std::vector<std::shared_ptr<PlayerOnListElement>> made)
{
    // The old rows must leave the holder while the list still names them; after the assignment
    // below they could no longer be found and would stay on screen.
    for (auto& row : rows)
        rowsHolder->removeChild(row.get());
    rows = std::move(made);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->setY(double(i) * PlayerOnListElement::kRowStep);
        rowsHolder->addChild(rows[i]);
    }
    playerScorll->addContainer(rowsHolder);
    // The height is the row count times the step, so an empty list gives the scroller a height of
    // 0.
    playerScorll->update(double(rows.size()) * PlayerOnListElement::kRowStep);
}

void TacticsFrame::showFormations(std::vector<std::shared_ptr<FormationElement>> made)
{
    for (auto& cell : cells)
        formationsHolder->removeChild(cell.get());
    // As with the rows, the list is replaced only after the old cells have left the holder.
    cells = std::move(made);
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i]->setY(double(i) * FormationElement::kHeight);
        formationsHolder->addChild(cells[i]);
    }
    formationScorll->addContainer(formationsHolder);
    formationScorll->update(double(cells.size()) * FormationElement::kHeight);
}

} // namespace tactics
