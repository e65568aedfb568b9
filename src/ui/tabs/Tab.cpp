/*
 * Builds the skinned, labelled button through which a TabNavigator shows and selects this tab's
 * page.
 */
#include "ui/tabs/Tab.h"

#include "ui/components/DastroStyle.h"
#include "ui/components/Skins.h"

namespace ui {

Tab::Tab(std::string title, std::shared_ptr<TabContainer> page, int width, int height,
    std::string_view skinKey, uint32_t selectedColor, uint32_t unselectedColor, double fontSize)
    : title(std::move(title))
    , container(std::move(page))
{
    DastroStyle::ButtonTextFormat.size = fontSize;
    button = UIComponent::create<TabButton>(width, height, selectedColor, unselectedColor);
    // This is a plain pointer, so it must not be followed once the Tab is gone, even if the button
    // lives on.
    button->tab = this;
    button->setSkin(std::make_shared<TabButtonSkin>(button.get(), std::string(skinKey)));
    // The parameter of the same name was moved from in the initializer list, so the member has to
    // be read here.
    button->setLabel(this->title);
}

} // namespace ui
