/*
 * Runs the three-page club wizard over one frame. Arriving on the stage reads the creation rows,
 * rebuilds the pages and wires their controls. From then on one button drives the flow: onForward
 * looks at m_page and moves from badge to jersey to star, keeping the picked files in m_badge and
 * m_jersey. The last page sends them with the star and the typed name, and onReply decides what
 * follows. A carousel's index picks the row, so m_rows and m_starRows must stay in the order the
 * carousels were filled.
 */
#include "modules/account/CreatTeamMed.h"

#include "platform/core/TweenEngine.h"
#include "platform/core/Utf8Length.h"
#include "platform/display/FocusEvent.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/Navigator.h"
#include "shell/language/LanguageRunner.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/boxes/AlertManager.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/Edition.h"
#include "ui/kit/ModuleContext.h"

namespace account {

using platform::display::FocusEvent;
using platform::display::MouseEvent;
using platform::display::Sprite;
using shell::LanguageRunner;

namespace {

constexpr int kPageMs = 700;

// Brings an index that ran past either end back into range. In C++ -1 % 5 is -1, so count is added
// before the second remainder: wrap(-1, 5) gives 4 and wrap(5, 5) gives 0. The casts keep the sum
// signed; mixed with size_t, -1 would become a huge number. For count 0 the result is no valid
// index, so callers test for empty rows first.
int wrap(int index, size_t count)
{
    return count == 0 ? 0 : int((index % int(count) + int(count)) % int(count));
}

// Counted in UTF-16 units: eight common Chinese characters fit, but only four that need two units
// each.
constexpr size_t kClubNameUnits = 8;

} // namespace

CreatTeamMed::CreatTeamMed(ui::ModuleContext& context, std::shared_ptr<CreatTeamFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
}

void CreatTeamMed::onRegister()
{
    // Listen before adding: with the main frame already on the stage, addChild brings the arrival
    // event, and a later listener would miss it.
    listen(frame(), platform::Event::ADDED_TO_STAGE, &CreatTeamMed::onAddedToStage);
    shell::Application::interese()->mainFrame()->addChild(framePtr());
}

void CreatTeamMed::onRemove()
{
    if (auto* parent = frame().parent())
        parent->removeChild(&frame());
}

std::string CreatTeamMed::nameRefusal(const std::string& name)
{
    if (name.empty() || name == CreatTeamFrame::kPlaceholder)
        return "qiudui_name_null";
    if (platform::utf16Length(name) > kClubNameUnits)
        return "qiudui_name_lenght";
    return "";
}

// The name field's first text: the sign-in record's nickname, else the
// placeholder; empty without any record. An account name may be longer than
// a club name can be (12 against 8), so the nickname is cut to what the
// name rule takes, whole characters only; one the rule refuses even so
// starts the field empty.
std::string CreatTeamMed::firstName(const platform::Value& record)
{
    if (record.isUndefined() || record.isNull())
        return "";
    const auto& nickname = record["PARAM_NAME_NICENAME"];
    if (!nickname.isString() || nickname.toString().empty())
        return LanguageRunner::getLanguageText("qiudui_name");
    const std::string full = nickname.toString();
    // At most 8 characters fit in 8 UTF-16 units; fewer when some take two.
    for (size_t count = kClubNameUnits;; --count) {
        // For eight characters of two units each, counts 8 down to 5 give 16 to 10 units and are
        // too long; count 4 gives 8 and is kept.
        const std::string cut(platform::firstCodePoints(full, count));
        if (platform::utf16Length(cut) <= kClubNameUnits)
            return CreatTeamMed::nameRefusal(cut).empty() ? cut : std::string();
        // count is unsigned, so going below 0 would wrap to the largest size_t.
        if (count == 0)
            return "";
    }
}

void CreatTeamMed::onAddedToStage(platform::Event&)
{
    const data::Edition edition = ui::currentEdition();
    // Star rows are copied out so that a star index counts only rows with a star. If the second of
    // three rows has none, star index 1 means the third row, while badge index 1 still means the
    // second.
    m_rows = readCreationRows(data::ClientData::shared(), edition);
    m_starRows.clear();
    for (const auto& row : m_rows)
        if (row.star)
            m_starRows.push_back(row);
    m_page = Page::Badge;
    m_badge.clear();
    m_jersey.clear();
    m_slidesRunning = 0;
    const bool iosPhone = shell::GameConfig::client == 1 && shell::GameConfig::iosOrAnd == 1;
    // Must come before the wiring below, which uses the frame's button, fields and carousels.
    frame().buildPages(m_rows, firstName(shell::UserConfig::obj), iosPhone);
    frame().btn_forward->setLabel(LanguageRunner::getLanguageText("ji_xu"));
    frame().btn_forward->addEventListener(MouseEvent::CLICK, this, &CreatTeamMed::onForward);
    frame().txt_name->addEventListener(FocusEvent::FOCUS_IN, this, &CreatTeamMed::onNameFocusIn);
    frame().txt_name->addEventListener(FocusEvent::FOCUS_OUT, this, &CreatTeamMed::onNameFocusOut);
    frame().starCarousel->addEventListener(ui::SelectEvent::PREV_CLICK, this, &CreatTeamMed::onStarPrev);
    frame().starCarousel->addEventListener(ui::SelectEvent::NEXT_CLICK, this, &CreatTeamMed::onStarNext);
    for (auto* carousel :
        {frame().badgeCarousel.get(), frame().jerseyCarousel.get(), frame().starCarousel.get()})
        carousel->onSliding = callbacks().wrap([this](bool sliding) { onSliding(sliding); });
}

// The three carousels share one count, not a flag: when two slide and one stops, it goes from 2 to
// 1 and the button stays off. An end without a counted start is held at 0; at -1 the next start
// would reach 0 and enable the button during a slide.
void CreatTeamMed::onSliding(bool sliding)
{
    m_slidesRunning += sliding ? 1 : -1;
    if (m_slidesRunning < 0)
        m_slidesRunning = 0;
    frame().btn_forward->setEnable(m_slidesRunning == 0);
}

void CreatTeamMed::onNameFocusIn(platform::Event&)
{
    if (frame().txt_name->text() == CreatTeamFrame::kPlaceholder)
        frame().txt_name->setText("");
}

void CreatTeamMed::onNameFocusOut(platform::Event&)
{
    if (frame().txt_name->text().empty())
        frame().txt_name->setText(CreatTeamFrame::kPlaceholder);
}

void CreatTeamMed::showStarAt(int index)
{
    if (m_starRows.empty())
        return;
    frame().showStar(m_starRows[size_t(wrap(index, m_starRows.size()))]);
}

// The card shows the star coming into the window: the arrow's event comes
// before the slide, while the window still holds the star leaving it.
void CreatTeamMed::onStarPrev(ui::SelectEvent&)
{
    showStarAt(frame().starCarousel->selectIndex() - 1);
}
void CreatTeamMed::onStarNext(ui::SelectEvent&)
{
    showStarAt(frame().starCarousel->selectIndex() + 1);
}

void CreatTeamMed::onForward(MouseEvent&)
{
    switch (m_page) {
    case Page::Badge:
        return toJerseyPage();
    case Page::Jersey:
        return toStarPage();
    case Page::Star:
        return sendClub();
    }
}

void CreatTeamMed::toJerseyPage()
{
    // Without rows the wizard stays on the badge page, so toStarPage can rely on m_rows not being
    // empty.
    if (m_rows.empty())
        return;
    m_badge = m_rows[size_t(frame().badgeCarousel->selectIndex())].teamLogo;
    frame().jerseyCarousel->addFill();
    frame().txt_prompt->setText(LanguageRunner::getLanguageText("qiu_yi"));
    frame().btn_forward->setLabel(LanguageRunner::getLanguageText("xia_yi_bu"));
    auto badge = frame().badgeCarousel;
    auto jersey = frame().jerseyCarousel;
    m_context.tweens.to(badge, kPageMs).prop(&ui::SelectBtn::x, &ui::SelectBtn::setX, -1007);
    m_context.tweens.to(jersey, kPageMs).prop(&ui::SelectBtn::x, &ui::SelectBtn::setX, 155);
    m_page = Page::Jersey;
}

void CreatTeamMed::toStarPage()
{
    frame().txt_prompt->setText(LanguageRunner::getLanguageText("select_qiu_xing"));
    frame().btn_forward->setLabel(LanguageRunner::getLanguageText("wan_cheng"));
    m_jersey = m_rows[size_t(frame().jerseyCarousel->selectIndex())].jerseyLogo;
    // The arrows fill the card only when pressed, so the star already in the window is shown here.
    showStarAt(frame().starCarousel->selectIndex());
    auto icon = frame().selectIcon;
    auto star = frame().selectQiuXing;
    star->setAlpha(0);
    std::weak_ptr<Sprite> fading = icon;
    // This page lies over the star page, so after fading it is hidden too, not left on top at
    // alpha 0. The weak pointer makes the callback do nothing once the page is gone.
    m_context.tweens.to(icon, kPageMs).prop(&Sprite::alpha, &Sprite::setAlpha, 0).onComplete([fading] {
        if (auto page = fading.lock())
            page->setVisible(false);
    });
    m_context.tweens.to(star, kPageMs).prop(&Sprite::alpha, &Sprite::setAlpha, 1);
    m_page = Page::Star;
}

void CreatTeamMed::sendClub()
{
    if (m_starRows.empty())
        return;
    const auto& row = m_starRows[size_t(wrap(frame().starCarousel->selectIndex(), m_starRows.size()))];
    ClubChoice choice;
    // star is not null here: only rows with one were copied to m_starRows.
    choice.playerstar = row.star->id;
    choice.teamname = frame().txt_name->text();
    choice.badge = m_badge;
    choice.jersey = m_jersey;
    if (const std::string refusal = nameRefusal(choice.teamname); !refusal.empty())
        return ui::AlertManager::showAlertMessage(LanguageRunner::getLanguageText(refusal));
    choice.serverId = shell::GameConfig::serverId;
    // One club per tap: a second tap while the first is out sends nothing,
    // and the button is off until the answer.
    auto button = frame().btn_forward;
    requestCreatTeam(m_context.spend, button.get(), choice,
        callbacks().wrap([this](CreatTeamResult result) { onReply(result); }),
        [weak = std::weak_ptr<ui::Button>(button)](bool busy) {
            if (auto shown = weak.lock())
                shown->setEnable(!busy);
        });
}

// After a taken or illegal name the page, badge and jersey stay as they are, so the player can
// change the name and press again. On success finish() is left to the alert's callback.
void CreatTeamMed::onReply(CreatTeamResult result)
{
    switch (result) {
    case CreatTeamResult::Created:
        return ui::AlertManager::showAlertMessage(LanguageRunner::getLanguageText("creat_ok"),
            LanguageRunner::getLanguageText("ti_shi"), callbacks().wrap([this] { finish(); }));
    case CreatTeamResult::NameTaken:
        return ui::AlertManager::showAlertMessage(LanguageRunner::getLanguageText("name_chongfu"));
    case CreatTeamResult::IllegalCharacters:
        return ui::AlertManager::showAlertMessage(LanguageRunner::getLanguageText("name_bu_hefa"));
    case CreatTeamResult::Refused:
        return;
    case CreatTeamResult::Incomplete:
        return ui::AlertManager::showAlertMessage(
            "登录失败，请点击确定重新登录。", "", [] { ui::restartClient(); });
    }
}

void CreatTeamMed::finish()
{
    using shell::Step;
    std::weak_ptr<CreatTeamFrame> pages = framePtr();
    // The order matters: the main frame is emptied before the next facade starts, since clearing
    // it afterwards would also remove what that facade had added. The frame is held weakly, as
    // this step runs after the dispose step.
    m_context.navigator.go({Step::dispose("creatTeamFacade"), Step::then([pages] {
                                if (auto shown = pages.lock())
                                    shown->emptyPages();
                                shell::Application::interese()->mainFrame()->removeChildren();
                                if (shell::UserConfig::battleResult())
                                    shell::UserConfig::setTaskId("#1");
                            }),
        Step::startFacade("newUserFacade")});
}

} // namespace account
