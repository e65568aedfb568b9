#include "modules/standin/install.h"

#include "modules/standin/StandInFacade.h"
#include "shell/framework/FacadeCollection.h"
#include "ui/kit/ModuleContext.h"

#include <array>
#include <string_view>

namespace standin {

namespace {

// Modules that open no screen of their own for the player to leave: the
// sign-in road's, the parts shown with the main screen, the side-bar
// pictures, and the stored-report viewer, whose first registry start never
// comes (it opens through its own call).
constexpr std::array<std::string_view, 10> kNoPlaceholder
    = {"lumora", "loadFacade", "titleFacade", "mainInterFaceFacade", "friendFacade", "creatTeamFacade",
        "newUserFacade", "guanggao", "missionFacade", "matchOverFacade"};

bool wanted(std::string_view field)
{
    for (auto skipped : kNoPlaceholder)
        if (skipped == field)
            return false;
    return !shell::FacadeCollection::installed(field);
}

} // namespace

bool install(ui::ModuleContext& context)
{
    using shell::FacadeCollection;
    bool ok = true;
    for (const auto& entry : FacadeCollection::table()) {
        if (!wanted(entry.field))
            continue;
        const std::string field = entry.field;
        const std::string moduleName = entry.moduleName;
        ok = FacadeCollection::install(field, [&context, field, moduleName] {
            auto facade = std::make_unique<StandInFacade>(context, field, moduleName);
            if (field == "matchFacade")
                context.calls.provide<shell::calls::MatchRoad>(&facade->matchRoad());
            return facade;
        }) && ok;
    }
    return ok;
}

} // namespace standin
