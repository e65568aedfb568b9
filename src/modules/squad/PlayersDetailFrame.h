// The player detail page: head and quality, name with its training mark,
// nation, form, rating and personal data, the five attributes and stamina
// with bars, the levels at the 14 positions, the statistics per
// competition, health and the injury line, the pep-talk and treatment
// panels, and the buttons back, "球员特训", "位置训练" (made hidden),
// "解约", "治  疗" and "训  话". Built once, redrawn from every detail body.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/pictures/MxBitmap.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace ui {
class PictureKit;
}

namespace squad {

class PlayersDetailFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.players::PlayersDetailFrame";
    // The bars' scales: attack, defence, speed, skill, strength.
    static constexpr std::array<double, 5> kBarScales = {450, 650, 450, 450, 450};

    explicit PlayersDetailFrame(ui::PictureKit& pictures);

    // Redraws every part from a detail body; false (nothing redrawn) for a
    // player the catalogue lacks.
    bool setValue(const platform::Value& body);
    // Redraws only the form; the pep talk goes off at form 1.
    void setState(int statusid);

    // Whether the page has the pep talk and the treatment on (their buttons
    // are off besides while their request is out).
    bool pepTalkOn() const { return m_pepTalkOn; }
    bool treatmentOn() const { return m_treatmentOn; }
    // The two buttons as the page has them.
    void restoreButtons();

    // The market-value text of the player shown, as the release box quotes it.
    const std::string& marketValue() const { return m_marketValue; }

    std::shared_ptr<platform::display::Bitmap> headBg;
    std::shared_ptr<ui::MxBitmap> head;
    std::shared_ptr<ui::MxBitmap> flag;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_nation;
    std::shared_ptr<platform::display::Bitmap> formPicture;
    std::shared_ptr<platform::display::TextField> txt_form;
    std::shared_ptr<platform::display::TextField> txt_score;
    std::shared_ptr<platform::display::TextField> txt_team;
    std::shared_ptr<platform::display::TextField> txt_age;
    std::shared_ptr<platform::display::TextField> txt_height;
    std::shared_ptr<platform::display::TextField> txt_birth;
    std::shared_ptr<platform::display::TextField> txt_value;
    std::shared_ptr<platform::display::TextField> txt_health;
    std::shared_ptr<platform::display::TextField> txt_injury;
    // Attack, defence, speed, skill, strength, stamina.
    std::array<std::shared_ptr<platform::display::TextField>, 6> values;
    std::array<std::shared_ptr<platform::display::Bitmap>, 6> bars;
    // In the order of kPositionFields: the left column, then the right.
    std::array<std::shared_ptr<platform::display::TextField>, 14> levels;
    std::array<std::shared_ptr<platform::display::TextField>, 2> statHeadings;
    std::array<std::array<std::shared_ptr<platform::display::TextField>, 3>, 8> stats;
    std::shared_ptr<platform::display::TextField> txt_pepTalk;
    std::shared_ptr<platform::display::TextField> txt_treatment;

    std::shared_ptr<ui::Button> btn_back;
    std::shared_ptr<ui::Button> btn_teXun;
    std::shared_ptr<ui::Button> btn_weiZhi;
    std::shared_ptr<ui::Button> btn_jieYue;
    std::shared_ptr<ui::Button> btn_zhiLiao;
    std::shared_ptr<ui::Button> btn_xunHua;

private:
    void drawForm(int statusid);
    void drawHealth(const platform::Value& body);

    ui::PictureKit& m_pictures;
    std::string m_marketValue;
    bool m_pepTalkOn = true;
    bool m_treatmentOn = false;
};

} // namespace squad
