#include "modules/account/CreatTeamMed.h"

#include "modules/account/AccountContext.h"
#include "modules/account/requests.h"
#include "platform/core/TweenEngine.h"
#include "platform/core/Utf8Length.h"
#include "platform/display/FocusEvent.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/language/LanguageRunner.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/boxes/AlertManager.h"

namespace account {

using platform::display::FocusEvent;
using platform::display::MouseEvent;
using platform::display::Sprite;
using shell::LanguageRunner;

namespace {

constexpr int kPageMs = 700;

int wrap(int index, size_t count)
{
    return count == 0 ? 0 : int((index % int(count) + int(count)) % int(count));
}

// The name field's first text: the sign-in record's nickname, else the
// placeholder; empty without any record.
std::string firstName()
{
    const auto& record = shell::UserConfig::obj;
    if (record.isUndefined() || record.isNull())
        return "";
    const auto& nickname = record["PARAM_NAME_NICENAME"];
    if (nickname.isString() && !nickname.toString().empty())
        return nickname.toString();
    return LanguageRunner::getLanguageText("qiudui_name");
}

} // namespace

CreatTeamMed::CreatTeamMed(std::shared_ptr<CreatTeamFrame> frame)
    : Mediator(std::string(kName), frame)
    , m_frame(std::move(frame))
{
}

CreatTeamMed::~CreatTeamMed()
{
    *m_alive = false;
}

void CreatTeamMed::onRegister()
{
    m_frame->addEventListener(platform::Event::ADDED_TO_STAGE, this, &CreatTeamMed::onAddedToStage);
    shell::Application::interese()->mainFrame()->addChild(m_frame);
}

void CreatTeamMed::onRemove()
{
    m_frame->removeEventListener(platform::Event::ADDED_TO_STAGE, this, &CreatTeamMed::onAddedToStage);
    if (auto* parent = m_frame->parent())
        parent->removeChild(m_frame.get());
}

std::string CreatTeamMed::nameRefusal(const std::string& name)
{
    if (name.empty() || name == CreatTeamFrame::kPlaceholder)
        return "qiudui_name_null";
    if (platform::utf16Length(name) > 8)
        return "qiudui_name_lenght";
    return "";
}

void CreatTeamMed::onAddedToStage(platform::Event&)
{
    const data::Edition edition {shell::GameConfig::client, shell::GameConfig::iosOrAnd};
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
    m_frame->buildPages(m_rows, firstName(), iosPhone);
    m_frame->btn_forward->setLabel(LanguageRunner::getLanguageText("ji_xu"));
    m_frame->btn_forward->addEventListener(MouseEvent::CLICK, this, &CreatTeamMed::onForward);
    m_frame->txt_name->addEventListener(FocusEvent::FOCUS_IN, this, &CreatTeamMed::onNameFocusIn);
    m_frame->txt_name->addEventListener(FocusEvent::FOCUS_OUT, this, &CreatTeamMed::onNameFocusOut);
    m_frame->starCarousel->addEventListener(ui::SelectEvent::PREV_CLICK, this, &CreatTeamMed::onStarPrev);
    m_frame->starCarousel->addEventListener(ui::SelectEvent::NEXT_CLICK, this, &CreatTeamMed::onStarNext);
    for (auto* carousel :
        {m_frame->badgeCarousel.get(), m_frame->jerseyCarousel.get(), m_frame->starCarousel.get()})
        carousel->onSliding = [this](bool sliding) { onSliding(sliding); };
}

void CreatTeamMed::onSliding(bool sliding)
{
    m_slidesRunning += sliding ? 1 : -1;
    if (m_slidesRunning < 0)
        m_slidesRunning = 0;
    m_frame->btn_forward->setEnable(m_slidesRunning == 0);
}

void CreatTeamMed::onNameFocusIn(platform::Event&)
{
    if (m_frame->txt_name->text() == CreatTeamFrame::kPlaceholder)
        m_frame->txt_name->setText("");
}

void CreatTeamMed::onNameFocusOut(platform::Event&)
{
    if (m_frame->txt_name->text().empty())
        m_frame->txt_name->setText(CreatTeamFrame::kPlaceholder);
}

void CreatTeamMed::showStarAt(int index)
{
    if (m_starRows.empty())
        return;
    m_frame->showStar(m_starRows[size_t(wrap(index, m_starRows.size()))]);
}

void CreatTeamMed::onStarPrev(ui::SelectEvent&)
{
    showStarAt(m_frame->starCarousel->selectIndex() + 1);
}
void CreatTeamMed::onStarNext(ui::SelectEvent&)
{
    showStarAt(m_frame->starCarousel->selectIndex() - 1);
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
    if (m_rows.empty())
        return;
    m_badge = m_rows[size_t(m_frame->badgeCarousel->selectIndex())].teamLogo;
    m_frame->jerseyCarousel->addFill();
    m_frame->txt_prompt->setText(LanguageRunner::getLanguageText("qiu_yi"));
    m_frame->btn_forward->setLabel(LanguageRunner::getLanguageText("xia_yi_bu"));
    auto badge = m_frame->badgeCarousel;
    auto jersey = m_frame->jerseyCarousel;
    if (auto* tweens = AccountContext::get().tweens) {
        tweens->to(badge, kPageMs).prop(&ui::SelectBtn::x, &ui::SelectBtn::setX, -1007);
        tweens->to(jersey, kPageMs).prop(&ui::SelectBtn::x, &ui::SelectBtn::setX, 155);
    } else {
        badge->setX(-1007);
        jersey->setX(155);
    }
    m_page = Page::Jersey;
}

void CreatTeamMed::toStarPage()
{
    m_frame->txt_prompt->setText(LanguageRunner::getLanguageText("select_qiu_xing"));
    m_frame->btn_forward->setLabel(LanguageRunner::getLanguageText("wan_cheng"));
    m_jersey = m_rows[size_t(m_frame->jerseyCarousel->selectIndex())].jerseyLogo;
    showStarAt(m_frame->starCarousel->selectIndex());
    auto icon = m_frame->selectIcon;
    auto star = m_frame->selectQiuXing;
    star->setAlpha(0);
    if (auto* tweens = AccountContext::get().tweens) {
        std::weak_ptr<Sprite> fading = icon;
        tweens->to(icon, kPageMs).prop(&Sprite::alpha, &Sprite::setAlpha, 0).onComplete([fading] {
            if (auto page = fading.lock())
                page->setVisible(false);
        });
        tweens->to(star, kPageMs).prop(&Sprite::alpha, &Sprite::setAlpha, 1);
    } else {
        icon->setAlpha(0);
        icon->setVisible(false);
        star->setAlpha(1);
    }
    m_page = Page::Star;
}

void CreatTeamMed::sendClub()
{
    if (m_starRows.empty())
        return;
    const auto& row = m_starRows[size_t(wrap(m_frame->starCarousel->selectIndex(), m_starRows.size()))];
    ClubChoice choice;
    choice.playerstar = row.star->id;
    choice.teamname = m_frame->txt_name->text();
    choice.badge = m_badge;
    choice.jersey = m_jersey;
    if (const std::string refusal = nameRefusal(choice.teamname); !refusal.empty())
        return ui::AlertManager::showAlertMessage(LanguageRunner::getLanguageText(refusal));
    std::weak_ptr<bool> alive = m_alive;
    requestCreatTeam(choice, [this, alive](int result) {
        if (alive.lock())
            onReply(result);
    });
}

void CreatTeamMed::onReply(int result)
{
    if (result == 1) {
        std::weak_ptr<bool> alive = m_alive;
        ui::AlertManager::showAlertMessage(LanguageRunner::getLanguageText("creat_ok"),
            LanguageRunner::getLanguageText("ti_shi"), [this, alive] {
                if (alive.lock())
                    finish();
            });
    } else if (result == 2) {
        ui::AlertManager::showAlertMessage(LanguageRunner::getLanguageText("name_chongfu"));
    } else if (result == 3) {
        ui::AlertManager::showAlertMessage(LanguageRunner::getLanguageText("name_bu_hefa"));
    }
}

void CreatTeamMed::finish()
{
    auto frame = m_frame; // the module's dispose takes this mediator off
    shell::FacadeCollection::creatTeamFacade().dispose();
    frame->emptyPages();
    shell::Application::interese()->mainFrame()->removeChildren();
    if (shell::UserConfig::battleResult())
        shell::UserConfig::setTaskId("#1");
    shell::FacadeCollection::startFacade(shell::FacadeCollection::newUserFacade().id());
}

} // namespace account
