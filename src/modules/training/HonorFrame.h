// The honor hall's screen: the tab line and the tabs "国家荣耀" and
// "俱乐部荣耀" (the advanced page, "高级荣誉", is built but never put in the
// row), each page four special-buff cards with its page text, previous,
// next and back.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/components/TabContainer.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/pictures/MxBitmap.h"
#include "ui/tabs/Tab.h"
#include "ui/tabs/TabNavigator.h"

#include <array>
#include <memory>
#include <string_view>

namespace ui {
class PictureKit;
}

namespace training {

// A special buff's card (447 x 159): its picture, name and description.
class HonorElements : public ui::IListElement {
public:
    HonorElements(ui::FixedList& list, ui::PictureKit* pictures = nullptr);
    // ID is a key of the special-buff table; one the table lacks shows a blank card.
    void setValue(const platform::Value& id) override;

    std::shared_ptr<ui::MxBitmap> picture;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_desc;

private:
    ui::PictureKit* m_pictures;
};

class HonorTabCon : public ui::TabContainer {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.Honor::HonorTabCon";

    explicit HonorTabCon(ui::PictureKit& pictures);
    // The page text: CURRENT "/" TOTAL.
    void setValue(int current, int total);

    std::shared_ptr<ui::FixedList> fix;
    std::shared_ptr<platform::display::TextField> txt_page;
    std::shared_ptr<ui::Button> btn_prev;
    std::shared_ptr<ui::Button> btn_next;
    std::shared_ptr<ui::Button> btn_back;
};

class HonorFrame : public platform::display::Sprite {
public:
    explicit HonorFrame(ui::PictureKit& pictures);

    // The national, club and advanced pages, in that order.
    std::array<std::shared_ptr<HonorTabCon>, 3> pages;
    std::array<std::shared_ptr<ui::Tab>, 3> tabs;
    std::shared_ptr<ui::TabNavigator> navigator;
};

} // namespace training
