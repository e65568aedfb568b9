/*
 * Queues a list of screen moves on the main loop and carries them out in order, finding each
 * module by its registry field.
 */
#include "shell/framework/Navigator.h"

#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "shell/framework/FacadeCollection.h"

namespace shell {

void Navigator::go(std::vector<Step> steps)
{
    // The lambda owns the steps and calls a static function, so it needs nothing from the
    // navigator when it runs.
    m_loop.callLater([steps = std::move(steps)] { run(steps); });
}

void Navigator::run(const std::vector<Step>& steps)
{
    for (const auto& step : steps) {
        if (step.kind == Step::Kind::Run) {
            if (step.run)
                step.run();
            continue;
        }
        // Looked up when the step's turn comes, after earlier steps have taken effect. An unknown
        // field skips only its own step.
        Facade* facade = FacadeCollection::byField(step.field);
        if (!facade) {
            platform::log::warn("navigator", "no module ", step.field);
            continue;
        }
        switch (step.kind) {
        case Step::Kind::StartFacade:
            FacadeCollection::startFacade(facade->id());
            break;
        case Step::Kind::CloserFacade:
            FacadeCollection::closerFacade(facade->id());
            break;
        case Step::Kind::Startup:
            facade->startup();
            break;
        case Step::Kind::Dispose:
            facade->dispose();
            break;
        case Step::Kind::Run:
            break;
        }
    }
}

} // namespace shell
