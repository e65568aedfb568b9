// The tutorial module's door to the running game: on each start it loads
// the two guide files, "newUser.xml" (the steps) and then "TaskPoint.xml"
// (the guided tasks), and only then starts the main screen (with the
// missions) and the title bar. The overlay itself comes with the tutorial.
#pragma once

#include "platform/core/Value.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Facade.h"

#include <map>
#include <memory>
#include <string>

namespace ui {
struct ModuleContext;
}

namespace account {

class NewUserFacade : public shell::Facade {
public:
    explicit NewUserFacade(ui::ModuleContext& context);
    ~NewUserFacade() override;
    void dispose() override;

    // The steps by name (attributes rect, arrow, ...) and the tasks by name
    // (attributes step, taskCom), as the guide files give them.
    const std::map<std::string, platform::Value, std::less<>>& steps() const { return m_steps; }
    const std::map<std::string, platform::Value, std::less<>>& tasks() const { return m_tasks; }

protected:
    void onStart() override;

private:
    void load(const std::string& file, void (NewUserFacade::*next)(const std::string& text));
    void onSteps(const std::string& text);
    void onTasks(const std::string& text);

    std::map<std::string, platform::Value, std::less<>> m_steps;
    std::map<std::string, platform::Value, std::less<>> m_tasks;
    ui::ModuleContext& m_context;
    // The files of one start: a dispose turns those still on their way into nothing.
    shell::CallbackScope m_callbacks;
};

} // namespace account
