// The choose-a-match screen ("selectMatchFacade"): four picture cards in one
// page of the card carousel over the panel of picture set 207, and the back
// button. The friendly-match card opens the friendly-match module, the
// daily-league card the daily league of area 1, the daily-cup card the
// daily cup; the fourth card does nothing. Built once; its close takes away
// exactly its own screen.
#pragma once

#include "shell/framework/Facade.h"
#include "shell/framework/Mediator.h"
#include "ui/carousel/selectBTN.h"
#include "ui/carousel/selectMatchEvent.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace ui {
class PictureKit;
struct ModuleContext;
} // namespace ui

namespace friendly {

// A card: its id, the picture set of its picture, the registry field of the
// module it opens (none: the card does nothing).
struct MatchCard {
    std::string_view id;
    int pictureSet;
    std::optional<std::string_view> opens;
};
const std::vector<MatchCard>& matchCards();

class SelectMatchFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.selectMatch::SelectMatchFrame";

    explicit SelectMatchFrame(ui::PictureKit& pictures);

    std::shared_ptr<ui::selectBTN> seleBtn;
    std::shared_ptr<ui::Button> btn_back;
};

class SelectMatchMed : public shell::MediatorOf<SelectMatchFrame> {
public:
    static constexpr std::string_view kName = "selectMatchMed";

    SelectMatchMed(ui::ModuleContext& context, std::shared_ptr<SelectMatchFrame> frame);
    void onRegister() override;
    void onRemove() override;

private:
    void onAddedToStage(platform::Event& event);
    void onRemovedFromStage(platform::Event& event);
    void onCard(ui::selectMatchEvent& event);

    ui::ModuleContext& m_context;
    // The card and back listeners of the time the screen is shown.
    std::vector<platform::ListenerToken> m_shown;
};

class SelectMatchFacade : public shell::Facade {
public:
    explicit SelectMatchFacade(ui::ModuleContext& context);
    ~SelectMatchFacade() override;
    void dispose() override;

    const std::shared_ptr<SelectMatchFrame>& frame() const { return m_frame; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<SelectMatchFrame> m_frame;
    std::shared_ptr<SelectMatchMed> m_med;
};

} // namespace friendly
