/*
 * Lays a partial format over a complete one, and turns a complete one back into a format with
 * every field set. with() changes a copy, so unset fields keep their old values, and its numbers
 * go through take().
 */
#include "platform/display/TextFormat.h"

#include <algorithm>
#include <cmath>

namespace platform::display {

namespace {
// Leaves OUT alone when the number is unset, NaN or infinite, and otherwise clamps it: a size of
// 1000 becomes 512.
void take(double& out, const std::optional<double>& in, double lo, double hi)
{
    if (in && std::isfinite(*in))
        out = std::clamp(*in, lo, hi);
}
} // namespace

ResolvedTextFormat ResolvedTextFormat::with(const TextFormat& c) const
{
    ResolvedTextFormat r = *this;
    // An empty font name counts as unset, whereas an empty url is taken and so clears a link.
    if (c.font && !c.font->empty())
        r.font = *c.font;
    take(r.size, c.size, 1, 512);
    if (c.color)
        r.color = *c.color & 0xFFFFFF;
    if (c.bold)
        r.bold = *c.bold;
    if (c.italic)
        r.italic = *c.italic;
    if (c.underline)
        r.underline = *c.underline;
    if (c.url)
        r.url = *c.url;
    if (c.align)
        r.align = *c.align;
    take(r.leading, c.leading, -360, 720);
    take(r.letterSpacing, c.letterSpacing, -100, 1000);
    take(r.indent, c.indent, -720, 720);
    take(r.leftMargin, c.leftMargin, 0, 720);
    take(r.rightMargin, c.rightMargin, 0, 720);
    return r;
}

TextFormat ResolvedTextFormat::asTextFormat() const
{
    // The values are matched by position, so their order must follow the declaration of
    // TextFormat's fields.
    return {font, size, color, bold, italic, underline, url, align, leading, letterSpacing, indent,
        leftMargin, rightMargin};
}

} // namespace platform::display
