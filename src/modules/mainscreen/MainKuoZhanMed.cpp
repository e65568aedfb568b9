#include "modules/mainscreen/MainKuoZhanMed.h"

#include "shell/framework/FacadeCollection.h"
#include "shell/root/Application.h"
#include "ui/kit/ModuleContext.h"

namespace mainscreen {

MainKuoZhanMed::MainKuoZhanMed(ui::ModuleContext& context, std::shared_ptr<MainKuoZhanFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
}

void MainKuoZhanMed::onRegister()
{
    shell::Application::interese()->mainFrame()->addChild(framePtr());
    shell::FacadeCollection::startFacade(shell::FacadeCollection::friendFacade().id());
}

void MainKuoZhanMed::onRemove()
{
    if (auto* parent = frame().parent())
        parent->removeChild(&frame());
}

void MainKuoZhanMed::paihang()
{
    // FIXME: the bar has no rankings button yet.
}

} // namespace mainscreen
