/*
 * Two timeouts take turns to drive the marquee. step() moves the text and re-arms itself until the
 * run's time is up, then hides the sprite and arms nextRun(), which starts another run or ends the
 * announcement. setNumValue() lays out the text, resets the count and takes the first step itself,
 * and both it and stop() go through cancel(), so two chains never move the text at once.
 */
#include "modules/title/Marquee.h"

#include "modules/title/names.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "ui/pictures/BitmapDataLoader.h"
#include "ui/pictures/MxBitmap.h"

namespace title {

using platform::display::TextField;

namespace {

// The background is a little wider than the window it stands behind.
constexpr double kBackgroundWidth = 459;
// Half the spare width on each side: (459 - 400) / 2 = 29.5.
constexpr double kWindowLeft = (kBackgroundWidth - Marquee::kWindowWidth) / 2;
constexpr double kTextSize = 18;

} // namespace

Marquee::Marquee(platform::MainLoop& loop)
    : Sprite("Marquee")
    , m_loop(loop)
    , m_background(std::make_shared<ui::MxBitmap>())
    , m_window(std::make_shared<Sprite>())
    , m_text(std::make_shared<TextField>())
{
    setName(std::string(names::marquee));
    setMouseEnabled(false);
    setMouseChildren(false);
    setVisible(false);
    m_background->setSize(kBackgroundWidth, kWindowHeight);
    addChild(m_background);
    m_window->setX(kWindowLeft);
    m_window->setScrollRect(platform::display::Rectangle {0, 0, kWindowWidth, kWindowHeight});
    addChild(m_window);
    m_text->setName(std::string(names::marqueeText));
    m_text->setAutoSize(platform::display::AutoSize::Left);
    m_text->setSelectable(false);
    m_window->addChild(m_text);
}

Marquee::~Marquee()
{
    cancel();
}

void Marquee::loadBackground(ui::BitmapDataLoader* loader)
{
    if (loader)
        loader->load(shell::GameConfig::resourcePath + "title/marquee.png", m_background);
}

void Marquee::setNumValue(const std::string& content, double lastTime, int boradNum, uint32_t color)
{
    platform::display::TextFormat format;
    format.color = color == 0 ? kWhite : color;
    format.size = kTextSize;
    if (!shell::UserConfig::FontName.empty())
        format.font = shell::UserConfig::FontName;
    m_text->setDefaultTextFormat(format);
    // Without this, step() would overwrite m_stepPending and an earlier chain would go on unseen,
    // moving the text twice as fast.
    cancel();
    m_text->setText(content);
    // Measured only now, since height and width depend on the format and text set above.
    m_text->setY((kWindowHeight - m_text->height()) / 2);
    m_textWidth = m_text->textWidth();
    m_count = 0;
    m_limit = boradNum;
    m_pause = shell::GameConfig::marqueeTime;
    setVisible(true);
    m_runStart = m_loop.clock().nowMs();
    m_runLength = lastTime;
    step();
}

void Marquee::stop()
{
    cancel();
    setVisible(false);
}

void Marquee::cancel()
{
    if (m_stepPending)
        m_loop.clearTimeout(m_stepPending);
    if (m_pausePending)
        m_loop.clearTimeout(m_pausePending);
    m_stepPending = 0;
    m_pausePending = 0;
}

void Marquee::step()
{
    // The timeout that led here has fired, so its id is dropped before a new one may be stored.
    m_stepPending = 0;
    m_text->setX(m_text->x() - 1);
    // Time ends a run, not a step count: late steps shorten the distance covered, not the run.
    if (double(m_loop.clock().nowMs() - m_runStart) < m_runLength) {
        m_stepPending = m_loop.setTimeout([this] { step(); }, kStepMs);
    } else {
        setVisible(false);
        m_pausePending = m_loop.setTimeout([this] { nextRun(); }, int64_t(m_pause));
    }
    // With a text 120 wide, x = -120 stays and -121 jumps to 400.
    if (m_text->x() < -m_textWidth)
        m_text->setX(kWindowWidth);
}

void Marquee::nextRun()
{
    m_pausePending = 0;
    setVisible(true);
    ++m_count;
    // The count is raised first: with a limit of 2, counts 1 and 2 start runs and 3 ends the
    // announcement.
    if (m_count <= m_limit) {
        m_runStart = m_loop.clock().nowMs();
        step();
    } else {
        setVisible(false);
    }
}

} // namespace title
