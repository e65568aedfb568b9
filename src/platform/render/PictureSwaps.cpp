#include "platform/render/PictureSwaps.h"

#include <algorithm>
#include <cmath>

namespace platform::render {

using namespace display;

namespace {

// Pairs of pictures kept; past it the oldest go.
constexpr size_t kMaxDifferences = 256;

// The pixels (a box in picture pixels) where two pictures of one size differ.
Rectangle differingBox(const BitmapData& a, const BitmapData& b)
{
    int x1 = a.width(), y1 = a.height(), x2 = 0, y2 = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uint32_t* ra = a.data() + size_t(y) * size_t(a.width());
        const uint32_t* rb = b.data() + size_t(y) * size_t(b.width());
        if (std::equal(ra, ra + a.width(), rb))
            continue;
        int first = 0;
        while (ra[first] == rb[first])
            ++first;
        int last = a.width() - 1;
        while (ra[last] == rb[last])
            --last;
        x1 = std::min(x1, first);
        x2 = std::max(x2, last + 1);
        y1 = std::min(y1, y);
        y2 = y + 1;
    }
    return x2 > x1 ? Rectangle {double(x1), double(y1), double(x2 - x1), double(y2 - y1)} : Rectangle {};
}

} // namespace

void PictureSwaps::shown(const Bitmap& bitmap, const Matrix& toDevice, double alpha)
{
    const auto& data = bitmap.bitmapData();
    if (!data || data->disposed()) {
        m_shown.erase(bitmap.id());
        return;
    }
    m_shown[bitmap.id()]
        = {bitmap.weak_from_this(), data, data->version(), toDevice, alpha, bitmap.smoothing()};
}

std::optional<Rectangle> PictureSwaps::changed(const Bitmap& bitmap, const Matrix& toDevice, double alpha)
{
    const auto it = m_shown.find(bitmap.id());
    const auto& now = bitmap.bitmapData();
    if (it == m_shown.end() || !now || now->disposed())
        return std::nullopt;
    const Shown& was = it->second;
    const std::shared_ptr<const BitmapData> before = was.data.lock();
    // The picture shown must still hold the pixels it showed, at the same
    // size, place and opacity, so only the pixels that differ change.
    if (was.owner.expired() || !before || before->disposed() || before->version() != was.version
        || before->width() != now->width() || before->height() != now->height() || !(was.toDevice == toDevice)
        || was.alpha != alpha || was.smoothing != bitmap.smoothing())
        return std::nullopt;
    if (before == now && was.version == now->version())
        return Rectangle {};
    const Rectangle box = differenceOf(before, was.version, now).box;
    if (box.isEmpty())
        return Rectangle {};
    // A smoothed or scaled picture spreads a pixel into its neighbours.
    const bool exact = toDevice.a == 1 && toDevice.b == 0 && toDevice.c == 0 && toDevice.d == 1
        && toDevice.tx == std::floor(toDevice.tx) && toDevice.ty == std::floor(toDevice.ty);
    const Rectangle reach = exact ? box : box.inflated(1, 1);
    return toDevice.transformRect(reach).inflated(exact ? 0 : 1, exact ? 0 : 1).roundedOut();
}

const PictureSwaps::Difference& PictureSwaps::differenceOf(const std::shared_ptr<const BitmapData>& from,
    uint64_t fromVersion, const std::shared_ptr<BitmapData>& to)
{
    for (const Difference& d : m_differences)
        if (d.fromVersion == fromVersion && d.toVersion == to->version() && d.from.lock() == from
            && d.to.lock() == to)
            return d;
    if (m_differences.size() >= kMaxDifferences)
        m_differences.erase(m_differences.begin());
    m_differences.push_back({from, to, fromVersion, to->version(), differingBox(*from, *to)});
    return m_differences.back();
}

void PictureSwaps::prune()
{
    std::erase_if(m_shown, [](const auto& entry) { return entry.second.owner.expired(); });
    std::erase_if(m_differences, [](const Difference& d) { return d.from.expired() || d.to.expired(); });
}

} // namespace platform::render
