/*
 * Loads the two guide files one after the other and then opens the game. onStart begins a chain in
 * which load fetches a file and passes its text to the next handler: onSteps fills the step table
 * and asks for the second file, onTasks fills the task table and starts the two screens. The
 * callbacks share one scope, so cancelling it breaks the chain wherever it stands.
 */
#include "modules/account/NewUserFacade.h"

#include "platform/core/Log.h"
#include "platform/formats/XmlDocument.h"
#include "platform/net/HttpLoader.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/records/UserConfig.h"
#include "ui/boxes/AlertManager.h"
#include "ui/kit/ModuleContext.h"

namespace account {

namespace {

constexpr const char* kArea = "newUser";

// Every element named ELEMENT under the root, keyed by its `name`, as an
// object of its attributes.
std::map<std::string, platform::Value, std::less<>> readTable(
    const platform::XmlElement& root, std::string_view element)
{
    std::map<std::string, platform::Value, std::less<>> table;
    for (const auto& child : root.children(element)) {
        platform::Value row = platform::Value::object();
        for (const auto& [key, value] : child.attributes())
            row.set(key, value);
        // Of two elements with the same name the later one wins. An element with name "a" and
        // arrow "1" is stored under "a" as an object holding both attributes, the name included.
        table.insert_or_assign(child.attribute("name"), row);
    }
    return table;
}

} // namespace

NewUserFacade::NewUserFacade(ui::ModuleContext& context)
    : Facade("newUserFacade")
    , m_context(context)
{
}

NewUserFacade::~NewUserFacade() = default;

void NewUserFacade::onStart()
{
    // A second start while files are still loading drops the first chain, which would otherwise
    // run on beside the new one and start the screens twice.
    m_callbacks.cancelAll();
    load("newUser.xml", &NewUserFacade::onSteps);
}

void NewUserFacade::dispose()
{
    Facade::dispose();
    m_callbacks.cancelAll(); // files still on their way start nothing
}

void NewUserFacade::load(const std::string& file, void (NewUserFacade::*next)(const std::string& text))
{
    // With no base address set, the bare file name is requested.
    const std::string url = shell::UserConfig::url.value_or("") + file;
    m_context.loader.load(platform::net::HttpRequest::get(url),
        m_callbacks.wrap([this, file, next](const platform::net::HttpResult& result) {
            if (!result.ok()) {
                // The retry repeats this file with the same continuation, so a failure of the
                // second file does not load the first again. The button's callback belongs to the
                // same scope and does nothing after a dispose.
                platform::log::warn(kArea, file, ": ", result.describe());
                // Without the guides the game cannot open; offer the same load again.
                return ui::AlertManager::showAlertMessage("新手引导文件加载失败，请点击确定重试。", "",
                    m_callbacks.wrap([this, file, next] { load(file, next); }));
            }
            (this->*next)(result.body);
        }));
}

// Text that arrives but does not parse is only logged: the table keeps what it held before, which
// is nothing on a first start, and the chain goes on.
void NewUserFacade::onSteps(const std::string& text)
{
    auto doc = platform::XmlDocument::parse(text, "newUser.xml");
    if (doc)
        m_steps = readTable(doc->root(), "step");
    else
        platform::log::warn(kArea, doc.error());
    load("TaskPoint.xml", &NewUserFacade::onTasks);
}

void NewUserFacade::onTasks(const std::string& text)
{
    auto doc = platform::XmlDocument::parse(text, "TaskPoint.xml");
    if (doc)
        m_tasks = readTable(doc->root(), "task");
    else
        platform::log::warn(kArea, doc.error());
    // Reached whether or not the tasks could be parsed, but not before both files have arrived.
    shell::FacadeCollection::startFacade(shell::FacadeCollection::mainInterFaceFacade().id());
    shell::FacadeCollection::startFacade(shell::FacadeCollection::titleFacade().id());
}

} // namespace account
