#include "platform/render/PictureSwaps.h"

#include <algorithm>
#include <cmath>

namespace platform::render {

using namespace display;

namespace {

// Pairs of pictures kept; past it the oldest go.
constexpr size_t kMaxDifferences = 256;
// Differing columns this close together make one strip.
constexpr int kGap = 8;

bool isUnitScale(const Matrix& m)
{
    return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1;
}

bool onWholePixels(const Matrix& m)
{
    return m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty);
}

struct Strip {
    int x1, x2, y1, y2;
};

// Strips of the marked pixels (WIDTH x HEIGHT, row after row) in bands of
// BAND rows: in each band a strip per run of marked columns, as tall as its
// marked rows, and a strip going on below one of the same columns in the
// band above joined to it.
std::vector<Strip> stripsOf(const std::vector<uint8_t>& marked, int width, int height, int band)
{
    std::vector<Strip> strips;
    std::vector<size_t> open; // the strips reaching the band's top
    std::vector<uint8_t> columns(static_cast<size_t>(width));
    for (int top = 0; top < height; top += band) {
        const int end = std::min(height, top + band);
        std::fill(columns.begin(), columns.end(), uint8_t(0));
        for (int y = top; y < end; ++y) {
            const uint8_t* row = marked.data() + size_t(y) * size_t(width);
            for (int x = 0; x < width; ++x)
                columns[size_t(x)] |= row[x];
        }
        std::vector<size_t> reaching;
        for (int x = 0; x < width;) {
            if (!columns[size_t(x)]) {
                ++x;
                continue;
            }
            int last = x;
            for (int next = x + 1; next < width && next <= last + kGap; ++next)
                if (columns[size_t(next)])
                    last = next;
            int y1 = end, y2 = top;
            for (int y = top; y < end; ++y) {
                const uint8_t* row = marked.data() + size_t(y) * size_t(width);
                if (std::find(row + x, row + last + 1, uint8_t(1)) != row + last + 1) {
                    y1 = std::min(y1, y);
                    y2 = y + 1;
                }
            }
            const Strip strip {x, last + 1, y1, y2};
            const auto same = std::find_if(open.begin(), open.end(), [&](size_t i) {
                return strips[i].x1 == strip.x1 && strips[i].x2 == strip.x2 && strip.y1 == top;
            });
            size_t at = strips.size();
            if (same != open.end()) {
                at = *same;
                strips[at].y2 = strip.y2;
            } else {
                strips.push_back(strip);
            }
            if (strip.y2 == end)
                reaching.push_back(at);
            x = last + 1;
        }
        open = std::move(reaching);
    }
    return strips;
}

} // namespace

std::vector<Rectangle> differingStrips(const BitmapData& before, const BitmapData& after, int dx, int dy)
{
    const int left = std::min(0, dx), top = std::min(0, dy);
    const int width = std::max(before.width(), dx + after.width()) - left;
    const int height = std::max(before.height(), dy + after.height()) - top;
    const auto at = [](const BitmapData& p, int x, int y) {
        return x >= 0 && y >= 0 && x < p.width() && y < p.height()
            ? p.data()[size_t(y) * size_t(p.width()) + size_t(x)]
            : 0u;
    };
    std::vector<uint8_t> marked(size_t(width) * size_t(height));
    int x1 = width, y1 = height, x2 = 0, y2 = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (at(before, x + left, y + top) != at(after, x + left - dx, y + top - dy)) {
                marked[size_t(y) * size_t(width) + size_t(x)] = 1;
                x1 = std::min(x1, x);
                x2 = std::max(x2, x + 1);
                y1 = std::min(y1, y);
                y2 = y + 1;
            }
    if (x2 <= x1)
        return {};
    std::vector<Strip> strips;
    for (int band = 8; band <= 64; band *= 2) {
        strips = stripsOf(marked, width, height, band);
        if (strips.size() <= PictureSwaps::kMaxStrips)
            break;
    }
    // Strips pay only where they leave out much of the box around them.
    long inStrips = 0;
    for (const Strip& s : strips)
        inStrips += long(s.x2 - s.x1) * long(s.y2 - s.y1);
    if (strips.size() > PictureSwaps::kMaxStrips || 10 * inStrips > 7 * long(x2 - x1) * long(y2 - y1))
        strips = {{x1, x2, y1, y2}};
    std::vector<Rectangle> boxes;
    for (const Strip& s : strips)
        boxes.push_back({double(s.x1 + left), double(s.y1 + top), double(s.x2 - s.x1), double(s.y2 - s.y1)});
    return boxes;
}

void PictureSwaps::shown(const Bitmap& bitmap, const Matrix& toDevice, double alpha, bool onScreen)
{
    const auto& data = bitmap.bitmapData();
    if (!data || data->disposed()) {
        m_shown.erase(bitmap.id());
        return;
    }
    m_shown[bitmap.id()]
        = {bitmap.weak_from_this(), data, data->version(), toDevice, alpha, bitmap.smoothing(), onScreen};
}

std::optional<std::vector<Rectangle>> PictureSwaps::changed(const Bitmap& bitmap, const Matrix& toDevice,
    double alpha, const Rectangle& seen, const std::optional<Rectangle>& window)
{
    const auto it = m_shown.find(bitmap.id());
    const auto& now = bitmap.bitmapData();
    if (it == m_shown.end() || !now || now->disposed())
        return std::nullopt;
    const Shown& was = it->second;
    const std::shared_ptr<const BitmapData> before = was.data.lock();
    // The picture shown must still hold the pixels it showed, straight on
    // the screen at the same opacity, so only the pixels that differ change.
    if (was.owner.expired() || !before || before->disposed() || before->version() != was.version
        || !was.onScreen || was.alpha != alpha || was.smoothing != bitmap.smoothing())
        return std::nullopt;
    // Painted where the last frame had it (not before it went elsewhere,
    // where it was not painted since), as far as its windows let it show.
    Rectangle area = was.toDevice.transformRect({0, 0, double(before->width()), double(before->height())});
    if (window)
        area = area.intersection(*window);
    if (!area.isEmpty() && !(area.intersection(seen) == area))
        return std::nullopt;
    int dx = 0, dy = 0;
    const bool samePlace = was.toDevice == toDevice;
    if (!samePlace) {
        // Only the same picture moved by whole pixels, unscaled.
        if (before != now || was.version != now->version() || !isUnitScale(was.toDevice)
            || !isUnitScale(toDevice) || !onWholePixels(was.toDevice) || !onWholePixels(toDevice))
            return std::nullopt;
        dx = int(toDevice.tx - was.toDevice.tx);
        dy = int(toDevice.ty - was.toDevice.ty);
    } else if (before->width() != now->width() || before->height() != now->height()) {
        return std::nullopt;
    }
    if (samePlace && before == now && was.version == now->version())
        return std::vector<Rectangle> {};
    const std::vector<Rectangle>& boxes = differenceOf(before, was.version, now, dx, dy).boxes;
    // A smoothed or scaled picture spreads a pixel into its neighbours.
    const Matrix& from = was.toDevice;
    const bool exact = isUnitScale(from) && onWholePixels(from);
    std::vector<Rectangle> device;
    for (const Rectangle& box : boxes) {
        const Rectangle reach = exact ? box : box.inflated(1, 1);
        device.push_back(from.transformRect(reach).inflated(exact ? 0 : 1, exact ? 0 : 1).roundedOut());
    }
    return device;
}

std::optional<PictureSwaps::Last> PictureSwaps::last(const Bitmap& bitmap) const
{
    const auto it = m_shown.find(bitmap.id());
    if (it == m_shown.end() || it->second.owner.expired())
        return std::nullopt;
    const Shown& was = it->second;
    std::shared_ptr<const BitmapData> data = was.data.lock();
    if (!data || data->disposed() || data->version() != was.version)
        return std::nullopt;
    return Last {std::move(data), was.toDevice, was.alpha, was.smoothing, was.onScreen};
}

const PictureSwaps::Difference& PictureSwaps::differenceOf(const std::shared_ptr<const BitmapData>& from,
    uint64_t fromVersion, const std::shared_ptr<BitmapData>& to, int dx, int dy)
{
    for (const Difference& d : m_differences)
        if (d.fromVersion == fromVersion && d.toVersion == to->version() && d.dx == dx && d.dy == dy
            && d.from.lock() == from && d.to.lock() == to)
            return d;
    if (m_differences.size() >= kMaxDifferences)
        m_differences.erase(m_differences.begin());
    m_differences.push_back(
        {from, to, fromVersion, to->version(), dx, dy, differingStrips(*from, *to, dx, dy)});
    return m_differences.back();
}

void PictureSwaps::prune()
{
    std::erase_if(m_shown, [](const auto& entry) { return entry.second.owner.expired(); });
    std::erase_if(m_differences, [](const Difference& d) { return d.from.expired() || d.to.expired(); });
}

} // namespace platform::render
