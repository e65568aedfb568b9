/*
 * Builds a gauge from four pictures and stretches its middle piece to show a fraction. build()
 * lets the subclass create pieces and text through initView(), then measures the caps as shares of
 * the background's width. setProcessByPercentage compares the fraction with those shares to choose
 * which pieces show and how wide the middle is. setProcessBar goes through it and then replaces
 * the text.
 */
#include "ui/paging/BaseProcessBar.h"

#include "platform/core/Value.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/Toolkit.h"

#include <cmath>

namespace ui {

using platform::display::Bitmap;

namespace {

// A share of the background; a missing background makes every share 0.
double share(const std::shared_ptr<Bitmap>& piece, const std::shared_ptr<Bitmap>& bg)
{
    // Written as a negation so that a NaN width also ends in 0.
    if (!piece || !bg || !(bg->width() > 0))
        return 0;
    return piece->width() / bg->width();
}

} // namespace

std::string percentText(double fraction)
{
    // Math.round: halves go up.
    return platform::numberToString(std::floor(fraction * 10000 + 0.5) / 100) + "%";
}

BaseProcessBar::BaseProcessBar()
    : Sprite("BaseProcessBar")
{
}

// Runs after construction, from create(), because a virtual call in the base constructor would not
// reach the subclass's initView(). The shares need the pieces, so they come second.
void BaseProcessBar::build()
{
    initView();
    m_leftShare = share(left, bg);
    m_rightShare = share(right, bg);
    m_capsShare = m_leftShare + m_rightShare;
}

void BaseProcessBar::makePieces(
    const char* background, const char* leftCap, const char* middle, const char* rightCap)
{
    bg = std::make_shared<Bitmap>(Toolkit::picture(background));
    left = std::make_shared<Bitmap>(Toolkit::picture(leftCap));
    center = std::make_shared<Bitmap>(Toolkit::picture(middle));
    right = std::make_shared<Bitmap>(Toolkit::picture(rightCap));
    // The background goes in first and so lies beneath the fill.
    for (const auto& piece : {bg, left, center, right})
        addChild(piece);
    left->setX(0);
    center->setX(left->width());
    right->setX(center->x() + center->width());
}

void BaseProcessBar::setProcessByPercentage(double p)
{
    if (!std::isfinite(p))
        p = 0;
    // The text below is updated even for a bar that has no pieces.
    if (left && center && right && bg) {
        if (p == 0) {
            left->setVisible(false);
            center->setVisible(false);
            right->setVisible(false);
        } else if (p < m_leftShare) {
            left->setVisible(true);
            center->setVisible(false);
            right->setVisible(false);
        } else {
            left->setVisible(true);
            center->setVisible(true);
            right->setVisible(true);
            if (p <= m_capsShare) {
                center->setWidth(0);
                right->setX(center->x() - 1);
            } else {
                // With a 200 px background and 20 px caps, 0.5 gives (0.5 - 0.2) x 200 = 60. The
                // right cap then stands at 20 + 60 - 1 = 79, overlapping the middle by one pixel.
                center->setWidth((p - m_capsShare) * bg->width());
                right->setX(center->x() + center->width() - 1);
            }
        }
    }
    if (text)
        text->setText(percentText(p));
}

void BaseProcessBar::setProcessBar(int value, int maximum)
{
    setProcessByPercentage(maximum == 0 ? 0 : double(value) / double(maximum));
    // Must follow the call above, which has just written a percent text.
    if (text)
        text->setText(std::to_string(value) + "/" + std::to_string(maximum));
}

void AttributeProcessBar::initView()
{
    makePieces("qh_zhishubg", "qh_zhishua", "qh_zhishub", "qh_zhishuc");
    text = DastroComponent::addTextField(
        this, {.x = 50, .y = 0, .width = 50, .size = 14, .color = 0xFFFFFF, .autoSize = AutoSize::Center});
}

void ExpProcessBar::initView()
{
    makePieces("qh_expbarbg", "qh_expa", "qh_expb", "qh_expc");
    text = DastroComponent::addTextField(
        this, {.x = 50, .y = 0, .width = 50, .size = 16, .color = 0x000000, .autoSize = AutoSize::Center});
}

} // namespace ui
