/*
 * Turns five value and maximum pairs into a polygon over a fixed pentagonal grid. init() has to
 * run before setValue(): it measures each spoke from the origin, draws the grid and makes the
 * shape that setValue() draws into. setValue() places one point per spoke, keeps the points for
 * points() and redraws the polygon from them.
 */
#include "ui/charts/rodaUi.h"

#include "shell/records/Maths.h"

namespace ui {

namespace {

const shell::Maths::Point kVertices[5] = {{-1, -64}, {60, -20}, {38, 50}, {-37, 50}, {-60, -20}};
// Which way along x and y each axis runs from the origin.
constexpr double kSigns[5][2] = {{-1, 1}, {1, -1}, {1, 1}, {-1, -1}, {-1, 1}};

// A template because the grid comes as a plain array and the values as a std::array. The closing
// line back to the first point finishes the outline.
template <class P> void drawPentagon(platform::display::Graphics& g, const P& points)
{
    g.moveTo(points[0].x, points[0].y);
    for (size_t i = 1; i < 5; ++i)
        g.lineTo(points[i].x, points[i].y);
    g.lineTo(points[0].x, points[0].y);
}

} // namespace

rodaUi::rodaUi()
{
    setName(std::string(kName));
}

void rodaUi::init()
{
    const shell::Maths::Point origin {0, 0};
    for (size_t i = 0; i < 5; ++i) {
        m_slopes[i] = shell::Maths::getRakeRatio(origin, kVertices[i]);
        m_lengths[i] = shell::Maths::getAtoBLine(origin, kVertices[i]);
    }
    auto& g = graphics();
    g.lineStyle(1, 0x006705, 0.6);
    g.beginFill(0xFFFFFF, 0.3);
    drawPentagon(g, kVertices);
    g.endFill();
    g.lineStyle(1, 0x006705, 0.3);
    for (const auto& vertex : kVertices) {
        g.moveTo(0, 0);
        g.lineTo(vertex.x, vertex.y);
    }
    m_polygon = std::make_shared<platform::display::Shape>();
    addChild(m_polygon);
}

void rodaUi::setValue(const std::array<std::pair<double, double>, 5>& pairs)
{
    const shell::Maths::Point origin {0, 0};
    std::array<shell::Maths::Point, 5> points;
    for (size_t i = 0; i < 5; ++i) {
        // A maximum of 0 puts the point at the centre. With 87.5 of 175 the fraction is 0.5, so
        // the second spoke, to (60, -20), gets (30, -10).
        const double fraction = pairs[i].second != 0 ? pairs[i].first / pairs[i].second : 0;
        const shell::Maths::Point p = shell::Maths::getNextLocation(
            origin, m_slopes[i], m_lengths[i] * fraction, kSigns[i][0], kSigns[i][1]);
        m_points[i] = {p.x, p.y};
        points[i] = p;
    }
    auto& g = m_polygon->graphics();
    g.clear();
    g.lineStyle(1, 0x008B07, 1);
    g.beginFill(0x00A106, 0.6);
    drawPentagon(g, points);
    g.endFill();
}

} // namespace ui
