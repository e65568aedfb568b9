/*
 * Wraps the shared text-field builders so that a field made here is attached to its parent and
 * then stops taking the mouse.
 */
#include "modules/formations/detail/Labels.h"

namespace formations::detail {

using namespace platform::display;

std::shared_ptr<TextField> label(Sprite& parent, const ui::DastroComponent::LabelOptions& options)
{
    auto field = ui::DastroComponent::addTextField(&parent, options);
    field->setMouseEnabled(false);
    return field;
}

std::shared_ptr<TextField> wrapped(
    Sprite& parent, double x, double y, double width, double height, double size)
{
    // Colour and Dynamic type are fixed here, whereas label passes its caller's options through
    // untouched.
    auto field = ui::DastroComponent::addMultiLineTextField(&parent,
        {.x = x,
            .y = y,
            .width = width,
            .height = height,
            .size = size,
            .color = 0x000000,
            .type = TextFieldType::Dynamic});
    field->setMouseEnabled(false);
    return field;
}

} // namespace formations::detail
