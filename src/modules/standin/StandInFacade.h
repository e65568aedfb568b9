// A module not built yet, under its registry field and module name: each
// start shows its placeholder screen, each dispose takes exactly that screen
// away. The friendly-match stand-in also answers the match road, so a
// friend's team detail opens its placeholder.
#pragma once

#include "modules/standin/StandInFrame.h"
#include "shell/framework/Facade.h"
#include "shell/framework/FamilyCalls.h"

#include <memory>
#include <string>

namespace ui {
struct ModuleContext;
}

namespace standin {

class StandInMed;

class StandInFacade : public shell::Facade {
public:
    StandInFacade(ui::ModuleContext& context, std::string field, std::string moduleName);
    ~StandInFacade() override;
    void dispose() override;

    const std::string& field() const { return m_field; }
    const std::shared_ptr<StandInFrame>& frame() const { return m_frame; }

    // The match road of a friendly-match module not built yet: its placeholder.
    class MatchRoad : public shell::calls::MatchRoad {
    public:
        explicit MatchRoad(StandInFacade& facade)
            : m_facade(facade)
        {
        }
        void mainToBattle(
            const std::string& uid, const std::string& teamId, const std::string& name) override;

    private:
        StandInFacade& m_facade;
    };
    MatchRoad& matchRoad() { return m_matchRoad; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::string m_field;
    std::shared_ptr<StandInFrame> m_frame;
    std::shared_ptr<StandInMed> m_med;
    MatchRoad m_matchRoad {*this};
};

} // namespace standin
