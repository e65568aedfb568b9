/*
 * Wires the special-training module: the frame holds the same two page objects that the page
 * mediators are given, so what a mediator draws on its page is what the tabs show.
 */
#include "modules/training/QiuYuanQiangHuaFacade.h"

#include "modules/training/TrainingMeds.h"
#include "ui/kit/ModuleContext.h"

namespace training {

QiuYuanQiangHuaFacade::QiuYuanQiangHuaFacade(ui::ModuleContext& context)
    : Facade("qiuYuanQiangHuaFacade")
    , m_context(context)
{
}

QiuYuanQiangHuaFacade::~QiuYuanQiangHuaFacade() = default;

void QiuYuanQiangHuaFacade::onInit()
{
    m_trainingPage = std::make_shared<QiangHuaFrame>(m_context.pictures);
    m_inheritancePage = std::make_shared<ChuanChengFrame>(m_context.pictures);
    m_frame = std::make_shared<QiuYuanQiangHuaFrame>(m_trainingPage, m_inheritancePage);
    m_frameMed = std::make_shared<QiuYuanQiangHuaMed>(m_context, m_frame);
    m_trainingMed = std::make_shared<QYqiangHuaMed>(m_context, m_trainingPage);
    m_inheritanceMed = std::make_shared<QYchuanChengMed>(m_context, m_inheritancePage);
}

void QiuYuanQiangHuaFacade::onStart()
{
    registerMediator(m_frameMed);
    registerMediator(m_trainingMed);
    registerMediator(m_inheritanceMed);
    // Has to follow the registrations: the training mediator requests its figures from the
    // TAB_SELECTED listener it adds in onRegister.
    m_frame->tabs->setSelected(m_frame->trainingTab);
}

void QiuYuanQiangHuaFacade::dispose()
{
    disposeMediators();
}

} // namespace training
