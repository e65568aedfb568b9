/*
 * Draws the loading screen from shapes and labels and redraws its bar as the load advances. init
 * creates the parts, so it must run once before setValue or setAll, which write to them without a
 * null check. The reload link works apart from the progress and only calls the embedding page.
 */
#include "modules/account/LoadFrame.h"

#include "modules/account/names.h"
#include "platform/core/Log.h"
#include "platform/device/PageBridge.h"
#include "platform/display/MouseEvent.h"
#include "ui/components/ScreenParts.h"

#include <cmath>
#include <exception>
#include <string>

namespace account {

using namespace platform::display;

namespace {

constexpr double kBarX = 132;
constexpr double kBarY = 544;
constexpr double kFillX = 156;
// The fill runs from 156 to 796, inside the frame drawn from 132 to 821.
constexpr double kFillWidth = 640;

// Three calm backgrounds, one per channel family (0, 2 and others, 3).
constexpr uint32_t kBackgrounds[3][2] = {{0x12324A, 0x1D5A3A}, {0x17263B, 0x2C4F7A}, {0x23213B, 0x4A3A6E}};

} // namespace

LoadFrame::LoadFrame(platform::PageBridge& page)
    : m_page(page)
{
    // Keeps what follows the "::" of the qualified name, here "LoadFrame".
    setName(std::string(kQualifiedName.substr(kQualifiedName.find("::") + 2)));
}

void LoadFrame::init(int terrace)
{
    drawBackground(terrace);

    auto frame = std::make_shared<Shape>();
    frame->graphics().lineStyle(2, 0xE8D9A8);
    frame->graphics().beginFill(0x0B1420, 0.8);
    frame->graphics().drawRoundRect(0, 0, 689, 32, 16, 16);
    frame->graphics().endFill();
    frame->setX(kBarX);
    frame->setY(kBarY);
    addChild(frame);

    m_fill = std::make_shared<Shape>();
    m_fill->setName(std::string(names::loadBar));
    m_fill->setX(kFillX);
    m_fill->setY(kBarY + 9);
    addChild(m_fill);

    m_ball = std::make_shared<Shape>();
    m_ball->graphics().lineStyle(1, 0x333333);
    m_ball->graphics().beginFill(0xFFFFFF);
    m_ball->graphics().drawCircle(10, 10, 10);
    m_ball->graphics().endFill();
    m_ball->graphics().beginFill(0x222222);
    m_ball->graphics().drawCircle(10, 10, 4);
    m_ball->graphics().endFill();
    m_ball->setY(550);
    addChild(m_ball);

    m_percent = ui::addLabel(*this, "0%", 0, 578, 14, 0xFFFFFF, names::loadPercent);
    m_counter = ui::addLabel(*this, "", 0, 512, 18, 0xFFFFFF, names::loadCounter);

    auto hint = ui::addLabel(*this, "如加载不成功，请点击", 0, 604, 16, 0xFFFFFF);
    m_refresh = std::make_shared<Sprite>();
    m_refresh->setName(std::string(names::refreshLink));
    m_refresh->setButtonMode(true);
    // With its children out of mouse handling, a click on the word counts as a click on the link
    // itself.
    m_refresh->setMouseChildren(false);
    auto link = ui::addLabel(*m_refresh, "刷新", 0, 0, 16, 0x33FF00);
    m_refresh->graphics().beginFill(0x000000, 0.01); // a hit area as large as the word
    m_refresh->graphics().drawRect(0, 0, link->width(), link->height());
    m_refresh->graphics().endFill();
    // Hint and link are centred as one line: widths of 160 and 32 make 192, so the hint starts at
    // (960 - 192) / 2 = 384 and the link at 544.
    const double lineWidth = hint->width() + link->width();
    hint->setX((960 - lineWidth) / 2);
    m_refresh->setX(hint->x() + hint->width());
    m_refresh->setY(604);
    addChild(m_refresh);
    m_refresh->addEventListener(MouseEvent::CLICK, this, &LoadFrame::onRefresh);

    setValue(0);
}

void LoadFrame::drawBackground(int terrace)
{
    // Terrace 0 takes the first colour pair, 3 the third and the rest the second, so an unknown
    // number still gets a background.
    const int which = terrace == 0 ? 0 : terrace == 3 ? 2 : 1;
    m_background = std::make_shared<Shape>();
    auto& g = m_background->graphics();
    g.beginGradientFill(GradientType::Linear, {kBackgrounds[which][0], kBackgrounds[which][1]}, {1, 1},
        {0, 255}, Matrix::createGradientBox(960, 640, M_PI / 2));
    g.drawRect(0, 0, 960, 640);
    g.endFill();
    // A pitch's centre circle and half-way line, faintly.
    g.lineStyle(3, 0xFFFFFF, 0.12);
    g.drawCircle(480, 300, 110);
    g.moveTo(480, 60);
    g.lineTo(480, 500);
    // Index 0 puts the background behind children that were added before it.
    addChildAt(m_background, 0);
}

void LoadFrame::setValue(double fraction)
{
    // Past the end (a file larger than it announced) the bar stops at full.
    if (!(fraction > 0))
        fraction = 0;
    if (fraction > 1)
        fraction = 1;
    m_fraction = fraction;
    // Graphics add up, so without the clear a longer old bar would still show after the value
    // drops.
    m_fill->graphics().clear();
    m_fill->graphics().beginFill(0x5FD35F);
    m_fill->graphics().drawRoundRect(0, 0, kFillWidth * fraction, 14, 7, 7);
    m_fill->graphics().endFill();
    // At 0.5 the fill is 320 wide and the ball's x is 430. The ball's radius is 10, so the label
    // is centred on 440.
    m_ball->setX(kFillWidth * fraction + 110);
    // Rounded down, so 0.999 shows 99% and 100% appears only at the full value.
    m_percent->setText(std::to_string(int(std::floor(fraction * 100))) + "%");
    m_percent->setX(m_ball->x() + 10 - m_percent->width() / 2);
}

void LoadFrame::setAll(int current, int total)
{
    m_counter->setText("当前加载：" + std::to_string(current) + "/" + std::to_string(total));
    m_counter->setX((960 - m_counter->width()) / 2);
}

void LoadFrame::onRefresh(MouseEvent&)
{
    // A failed call is only logged, and the loading screen stays usable.
    try {
        m_page.call("location.reload", {true});
    } catch (const std::exception& error) {
        platform::log::info("load", "page reload failed: ", error.what());
    }
}

} // namespace account
