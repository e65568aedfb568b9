/*
 * Builds a named sprite around one picture of fixed size, whose bitmap PelagoMed loads and later
 * clears.
 */
#include "modules/channel/PelagoFrame.h"

#include "modules/channel/names.h"

namespace channel {

PelagoFrame::PelagoFrame()
    : m_picture(std::make_shared<ui::MxBitmap>())
{
    setName(std::string(names::frame));
    m_picture->setName(std::string(names::splash));
    m_picture->setSize(960, 640);
    addChild(m_picture);
}

} // namespace channel
