/*
 * Creates the pages' HTML fields through the component kit's multi-line text field, named so that
 * they can be found by name.
 */
#include "modules/training/TrainingParts.h"

#include "ui/components/DastroComponent.h"

namespace training {

using namespace platform::display;

std::shared_ptr<TextField> htmlField(DisplayObjectContainer& parent, std::string_view name, double x,
    double y, double width, double height, double size)
{
    auto field = ui::DastroComponent::addMultiLineTextField(&parent,
        {.x = x, .y = y, .width = width, .height = height, .size = size, .type = TextFieldType::Dynamic});
    field->setName(std::string(name));
    // Keeps the text from taking clicks meant for what lies beneath it.
    field->setMouseEnabled(false);
    return field;
}

} // namespace training
