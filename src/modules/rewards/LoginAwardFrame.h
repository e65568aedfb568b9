// The login award's pop-up (723 x 447): the backdrop, the count of
// consecutive login days in red, five day boxes with their caption and a
// hot spot over each, two reward cells on their panels, the claim button
// and the close button. Built once and reused.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/pictures/MxBitmap.h"
#include "ui/tips/ShouTipShape.h"

#include <array>
#include <memory>
#include <string>

namespace ui {
class PictureKit;
}

namespace rewards {

// The day of the run whose row and boxes are shown: the count clamped to 1 to 5.
int loginAwardDay(int days);

class LoginAwardFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.loginAward::LoginAwardFrame";
    static constexpr double kWidth = 723;
    static constexpr double kHeight = 447;

    explicit LoginAwardFrame(ui::PictureKit& pictures);

    // Draws a state: the count, the claim button, the boxes and the cells of the day shown.
    void setValue(int days, bool receive);
    // Boxes 1 to N taken, box N + 1 as it is, the others empty (N 0 to 5).
    void StateHei(int n);
    // Fills the reward cells from the row of DAY (1 to 5).
    void showRow(int day);

    // The picture a box shows: "AwardState0", "AwardState1" or "" for none.
    const std::string& box(size_t index) const { return m_boxes[index]; }
    int rowShown() const { return m_row; }

    std::shared_ptr<platform::display::TextField> txt_days;
    std::array<std::shared_ptr<platform::display::Bitmap>, 5> bmp_box;
    std::array<std::shared_ptr<ui::ShouTipShape>, 5> spot;
    std::array<std::shared_ptr<ui::MxBitmap>, 2> icon;
    std::array<std::shared_ptr<platform::display::TextField>, 2> txt_good;
    std::shared_ptr<ui::Button> btn_get;
    std::shared_ptr<ui::Button> btn_close;

private:
    void paintBox(size_t index, const std::string& picture);

    ui::PictureKit& m_pictures;
    std::array<std::string, 5> m_boxes;
    int m_row = 0;
};

} // namespace rewards
