/*
 * Keeps a display node registered as a viewer of the pixels it shows, from construction through
 * each swap to destruction, so that a write to them dirties the node. Bounds and hits use the
 * picture's whole rectangle; without a picture both come out empty.
 */
#include "platform/display/Bitmap.h"

namespace platform::display {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, bool smoothing)
    : DisplayObject(Kind::Bitmap, "Bitmap")
    , m_data(std::move(data))
    , m_smoothing(smoothing)
{
    if (m_data)
        m_data->addViewer(this);
}

Bitmap::~Bitmap()
{
    if (m_data)
        m_data->removeViewer(this);
}

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data)
{
    if (data == m_data)
        return;
    // The pixels keep a raw pointer to this node, so it must leave before they are let go.
    if (m_data)
        m_data->removeViewer(this);
    m_data = std::move(data);
    if (m_data)
        m_data->addViewer(this);
    invalidate();
}

void Bitmap::setSmoothing(bool smoothing)
{
    if (smoothing == m_smoothing)
        return;
    m_smoothing = smoothing;
    invalidate();
}

Rectangle Bitmap::contentBounds(bool) const
{
    return m_data ? m_data->rect() : Rectangle {};
}

bool Bitmap::hitTestContent(Point local, bool) const
{
    return m_data && m_data->rect().contains(local.x, local.y);
}

} // namespace platform::display
