// The mediators of the big league's pages. Each is made with its page and
// hangs on the page's tab for the program's life: a selection empties the
// page, wires its controls and asks for this opening's content; leaving
// the tab unwires them and drops whatever answer is on its way. Of two
// requests for one page only the latest answer is drawn, and every request
// carries the league shown (`leagueIdCon::id`).
#pragma once

#include "modules/league/BigPages.h"
#include "modules/league/requests.h"
#include "platform/core/EventDispatcher.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Mediator.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace ui {
struct ModuleContext;
}

namespace league::dls {

// The page contract every page mediator keeps.
template <class Page> class PageMed : public shell::MediatorOf<Page> {
public:
    void onRemove() override { leave(); }

protected:
    PageMed(std::string_view name, ui::ModuleContext& context, std::shared_ptr<Page> page);
    virtual void onSelected() = 0;
    virtual void onLeft() { }
    // Wires BUTTON's tap to RUN until the tab is left.
    void control(ui::Button& button, std::function<void()> run);
    // FN for the answer of a request sent now: it runs only while the tab
    // stays selected and no later request of this page was sent.
    template <class Fn> auto latest(Fn fn)
    {
        m_visit.cancelAll();
        return this->callbacks().wrap(m_visit.wrap(std::move(fn)));
    }

    ui::ModuleContext& m_context;

private:
    void leave();

    std::vector<platform::ListenerToken> m_ears;
    std::vector<platform::ListenerToken> m_controls;
    shell::CallbackScope m_visit;
};

// "赛程及规则": the next match and the rules (3134).
class SaiChengGuiZeMed : public PageMed<SaiChengGuiZeFrame> {
public:
    static constexpr std::string_view kName = "guizeMed";
    SaiChengGuiZeMed(ui::ModuleContext& context, std::shared_ptr<SaiChengGuiZeFrame> page);

private:
    void onSelected() override;
};

// "本轮比赛": one matchday (3130), the current one first, the arrows
// stepping through the season.
class BenLunBiSaiMed : public PageMed<SaiChengFrame> {
public:
    static constexpr std::string_view kName = "benlunbisaiMed";
    BenLunBiSaiMed(ui::ModuleContext& context, std::shared_ptr<SaiChengFrame> page);

    int matchday() const { return m_number; }

private:
    void onSelected() override;
    void onLeft() override;
    void ask(int page);
    void onMatchday(const Matchday& reply);

    int m_number = 0; // the matchday last asked for or drawn
    int m_shown = 0; // the matchday drawn (0: none this opening)
    bool m_later = false; // the last drawn answer has a later matchday
};

// "积分榜": the points table (3136), asked again by "立即刷新".
class JiFenBangMed : public PageMed<LianSaiJiFen> {
public:
    static constexpr std::string_view kName = "jifenMed";
    JiFenBangMed(ui::ModuleContext& context, std::shared_ptr<LianSaiJiFen> page);

private:
    void onSelected() override;
    void onLeft() override;
    void ask();
};

// "历届数据": a season's final table (3133), the latest first. The latest
// season is the one the answer to that first request names, learnt anew
// at each selection for the league shown.
class LiJieMed : public PageMed<LiJieFrame> {
public:
    static constexpr std::string_view kName = "lijieMed";
    LiJieMed(ui::ModuleContext& context, std::shared_ptr<LiJieFrame> page);

    int season() const { return m_season; }
    int latestSeason() const { return m_latest; }

private:
    void onSelected() override;
    void onLeft() override;
    void ask(int season);
    void onSeason(int asked, const Season& reply);

    int m_season = 0; // the season last asked for or drawn
    int m_shown = 0; // the season drawn this opening
    int m_latest = 0;
};

// "球员数据": the scorers and assisters (3132), ties marked.
class QiuYuanMed : public PageMed<QiuYuanFrame> {
public:
    static constexpr std::string_view kName = "qiuyuanMed";
    QiuYuanMed(ui::ModuleContext& context, std::shared_ptr<QiuYuanFrame> page);

private:
    void onSelected() override;
};

// "奖励规则": the rewards of the league's level, from the static tables.
class JiangLiMed : public PageMed<JiangLiFrame> {
public:
    static constexpr std::string_view kName = "jiangliMed";
    JiangLiMed(ui::ModuleContext& context, std::shared_ptr<JiangLiFrame> page);

private:
    void onSelected() override;
    void onLeft() override;
};

// Puts the six pages into the big league's slots of CONTEXT.
void providePages(ui::ModuleContext& context);

} // namespace league::dls
