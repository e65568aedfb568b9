// The signing market's screen: the header strip with the squad summary
// (total / cap, then forwards, midfielders, defenders, goalkeepers), the
// offer list in a scroll area (one column of up to 55 rows, 130 px apart),
// and the bottom bar with back, the free refreshes, the count-down,
// "球星兑换" and "立即刷新". Its children are made once (creat); each
// showing makes a new list of 55 empty rows and drops it when it leaves.
// When the count-down reaches 0 the screen raises SignEvent UPDATE on itself.
#pragma once

#include "modules/signing/requests.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/ScrollSpriteContainer.h"
#include "ui/timers/CountDownTimer.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ui {
class PictureKit;
}

namespace signing {

class SignElements;

class SignFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.sign::SignFrame";
    static constexpr double kRowStep = 130;
    static constexpr double kScrollX = 17;
    static constexpr double kScrollY = 120;
    static constexpr double kScrollWidth = 926;
    static constexpr double kScrollHeight = 430;
    static constexpr int kBarHeight = 415;

    explicit SignFrame(ui::PictureKit& pictures);

    // Makes the children once; later calls do nothing.
    void creat();
    bool created() const { return m_created; }

    // A new list of kOffers empty rows in the scroll area.
    void newList();
    // Takes the list away.
    void dropList();
    // Shows OFFERS in the rows, scrolled to the top; every question still
    // open about an earlier offer goes first.
    void showOffers(const std::vector<platform::Value>& offers);
    // The rows that show an offer, in order.
    std::vector<SignElements*> rows() const;

    // The squad summary; empty() blanks it.
    void setValue(const TeamInfo& info);
    void emptyFigures();
    // Starts (or renews) the count-down from MS.
    void upTime(double ms);
    // Stops the count-down without UPDATE and empties its text.
    void stopTime();
    void setCountDownText(double ms);
    const ui::CountDownTimer& countDown() const { return m_countDown; }

    std::shared_ptr<ui::ScrollSpriteContainer> scroll;
    std::shared_ptr<platform::display::TextField> txt_total;
    std::shared_ptr<platform::display::TextField> txt_qianfeng;
    std::shared_ptr<platform::display::TextField> txt_zhongchang;
    std::shared_ptr<platform::display::TextField> txt_houwei;
    std::shared_ptr<platform::display::TextField> txt_shoumen;
    std::shared_ptr<platform::display::TextField> txt_free;
    std::shared_ptr<platform::display::TextField> txt_time;
    std::shared_ptr<ui::Button> btn_back;
    std::shared_ptr<ui::Button> btn_duihuan;
    std::shared_ptr<ui::Button> btn_refresh;
    // The list of this showing; null between showings.
    std::shared_ptr<ui::FixedList> fix;

private:
    ui::PictureKit& m_pictures;
    ui::CountDownTimer m_countDown;
    bool m_created = false;
};

} // namespace signing
