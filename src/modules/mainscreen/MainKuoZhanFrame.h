// The shortcut bar over the main screen: a row of side-feature buttons at
// the top right (ConList, laid out from the right, a second row past ten),
// the activities button at the top left, the settings button at the bottom
// left, the online reward's label under its button, and the online
// button's tip. Built once with the main screen, for the edition and VIP
// showing of that moment, and reused.
#pragma once

#include "modules/mainscreen/requests.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/lists/ControlSort.h"
#include "ui/tips/stageTip.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mainscreen {

// A button of the bar: its skin key, the registry field of the module it
// opens (empty: the online reward's pop-up) and whether the main screen
// closes before that module starts.
struct BarButton {
    std::string_view skin;
    std::string_view opens;
    bool closesMainScreen = false;
};

// The bar's list of buttons for channel TERRACE, in order (place 0 at the right).
std::vector<BarButton> barButtonsFor(int terrace, bool showVip);

inline constexpr BarButton kActivitiesButton {"huodong2", "huodong", false};
inline constexpr BarButton kSettingsButton {"shezhi", "shezhiFacade", false};
inline constexpr std::string_view kSevenDaysSkin = "xinshou1";
inline constexpr std::string_view kOnlineSkin = "oline";

// The label of a kept time: the remaining whole seconds as hh:mm:ss while
// above 0, "可领取" once it has run out, blank while no time is kept.
std::string onlineTimeText(std::optional<double> keptMs);

class MainKuoZhanFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.mainInterface::MainKuoZhanFrame";
    static constexpr int kButtonWidth = 76;
    static constexpr int kButtonHeight = 69;
    static constexpr int kSpacing = 5;
    static constexpr int kListX = 830;
    static constexpr int kListY = 80;
    static constexpr double kLabelY = 145;

    MainKuoZhanFrame(int terrace, bool showVip);

    // The list's buttons, in order, with what each opens.
    const std::vector<BarButton>& entries() const { return m_entries; }
    const std::vector<std::shared_ptr<ui::Button>>& buttons() const { return m_buttons; }
    // The button of skin key SKIN (of the list or outside it), or null.
    ui::Button* button(std::string_view skin) const;

    // Takes the button of SKIN out of the bar (hidden, the rest close the gap).
    void takeOut(std::string_view skin);
    // Shows the button of SKIN again at its own place in the list.
    void putBack(std::string_view skin);
    bool inBar(std::string_view skin) const;

    // Writes the online label from a kept time and puts it under its button.
    void setOnlineTime(std::optional<double> keptMs);
    void setOnlineShown(bool shown);

    std::unique_ptr<ui::ControlSort> ConList;
    std::unique_ptr<ui::ControlSort> activitySort;
    std::shared_ptr<ui::Button> btn_huodong;
    std::shared_ptr<ui::Button> btn_shezhi;
    std::shared_ptr<ui::Button> btn_online;
    std::shared_ptr<platform::display::TextField> onlineLabel;
    std::shared_ptr<ui::stageTip> tip;

private:
    void setInBar(std::string_view skin, bool in);
    void layOut();

    std::vector<BarButton> m_entries;
    std::vector<std::shared_ptr<ui::Button>> m_buttons;
    std::vector<bool> m_out; // per list place: taken out of the bar
};

} // namespace mainscreen
