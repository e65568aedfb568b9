// The special-training module: a pop-up over the player detail. On its
// first start it builds the frame, its pages and their mediators, which
// live for the run; every start registers the mediators, the frame's
// first, and selects "球员特训" again, so each opening asks afresh. Its
// dispose takes away exactly its own pop-up.
#pragma once

#include "modules/training/ChuanChengFrame.h"
#include "modules/training/QiangHuaFrame.h"
#include "modules/training/QiuYuanQiangHuaFrame.h"
#include "shell/framework/Facade.h"

#include <memory>

namespace ui {
struct ModuleContext;
}

namespace training {

class QiuYuanQiangHuaMed;
class QYqiangHuaMed;
class QYchuanChengMed;

class QiuYuanQiangHuaFacade : public shell::Facade {
public:
    explicit QiuYuanQiangHuaFacade(ui::ModuleContext& context);
    ~QiuYuanQiangHuaFacade() override;
    void dispose() override;

    const std::shared_ptr<QiuYuanQiangHuaFrame>& frame() const { return m_frame; }
    const std::shared_ptr<QiangHuaFrame>& trainingPage() const { return m_trainingPage; }
    const std::shared_ptr<ChuanChengFrame>& inheritancePage() const { return m_inheritancePage; }
    const std::shared_ptr<QYchuanChengMed>& chuanchengMed() const { return m_inheritanceMed; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<QiangHuaFrame> m_trainingPage;
    std::shared_ptr<ChuanChengFrame> m_inheritancePage;
    std::shared_ptr<QiuYuanQiangHuaFrame> m_frame;
    std::shared_ptr<QiuYuanQiangHuaMed> m_frameMed;
    std::shared_ptr<QYqiangHuaMed> m_trainingMed;
    std::shared_ptr<QYchuanChengMed> m_inheritanceMed;
};

} // namespace training
