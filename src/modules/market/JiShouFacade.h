// The consignment market module: the module frame with its two halls and
// the six mediators, built on the first start and reused for the run, so
// a later start shows the market as it was left and asks for nothing. The
// buy hall's first category is shown, and asked for, when the frame first
// reaches the screen. A start for another club than the last one's begins
// afresh. Dispose takes away exactly the market's own frame.
#pragma once

#include "modules/market/JiShouFrame.h"
#include "shell/framework/Facade.h"

#include <array>
#include <memory>
#include <string>

namespace ui {
struct ModuleContext;
}

namespace market {

class JiShouMed;
class JiaoYiMed;
class CategoryMed;
class ChuShouMed;

class JiShouFacade : public shell::Facade {
public:
    explicit JiShouFacade(ui::ModuleContext& context);
    ~JiShouFacade() override;
    void dispose() override;

    const std::shared_ptr<jiShouFrame>& screen() const { return m_frame; }
    CategoryMed& category(size_t index) const { return *m_categories[index]; }
    ChuShouMed& sellMed() const { return *m_sell; }

protected:
    void onInit() override;
    void onStart() override;

private:
    // The buy hall, its first category asked for as on the first visit.
    void showFirstCategory();

    ui::ModuleContext& m_context;
    std::shared_ptr<jiShouFrame> m_frame;
    std::shared_ptr<JiShouMed> m_frameMed;
    std::shared_ptr<JiaoYiMed> m_buyMed;
    std::array<std::shared_ptr<CategoryMed>, 3> m_categories;
    std::shared_ptr<ChuShouMed> m_sell;
    bool m_shown = false;
    std::string m_club; // the signed-in user of the last start
};

} // namespace market
