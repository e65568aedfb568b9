/*
 * Keeps the pop-ups on one layer, with a record of each in a newest-first list, and moves a single
 * veil as they come and go. Adding and removing both end in placeVeil, which drops stale records
 * and puts the veil under the newest modal pop-up. The records hold weak pointers, so the layer
 * and the callers decide how long a pop-up lives.
 */
#include "shell/root/PopupManager.h"

#include "shell/framework/SignEvent.h"
#include "shell/records/GameConfig.h"
#include "shell/root/ScreenAdm.h"

#include <algorithm>
#include <cmath>

namespace shell {

using platform::display::DisplayObject;

namespace {

// Before ScreenAdm::fit has run the recorded size is 0, and the design constant stands in.
int designWidth()
{
    return ScreenAdm::localScreenWidth > 0 ? ScreenAdm::localScreenWidth : ScreenAdm::kDesignWidth;
}
int designHeight()
{
    return ScreenAdm::localScreenHeight > 0 ? ScreenAdm::localScreenHeight : ScreenAdm::kDesignHeight;
}

// Halves go up, also below zero: 429.5 gives 430 and -0.5 gives 0, where std::round would give -1.
double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

} // namespace

PopupManager::PopupManager(std::shared_ptr<platform::display::DisplayObjectContainer> layer)
    : m_layer(std::move(layer))
    , m_veil(std::make_shared<platform::display::Shape>())
{
    m_veil->setName("popUpVeil");
    m_veil->graphics().beginFill(0x000000, 0.01);
    m_veil->graphics().drawRect(0, 0, designWidth(), designHeight());
    m_veil->graphics().endFill();
}

void PopupManager::addPopUp(const std::shared_ptr<DisplayObject>& target, PopUpOptions options)
{
    if (!target)
        return;
    // The others go before the target is added, or it would be removed with them.
    if (options.removeOthers)
        removeAllPopUp();
    m_layer->addChild(target);
    target->setAlpha(1);
    m_entries.insert(m_entries.begin(), Entry {target, options.modal});
    // The target must already be on the layer and in the list, since placeVeil drops entries that
    // are not on the layer.
    placeVeil();
    target->setX(0);
    target->setY(0);
    if (options.centre)
        centre(*target);
    else {
        target->setX(options.x);
        target->setY(options.y);
    }
}

void PopupManager::centre(DisplayObject& target)
{
    const double width = target.width();
    const double height = target.height();
    double x = roundHalfUp((designWidth() - width) / 2);
    double y = roundHalfUp((designHeight() - height) / 2);
    // The target stands at (0, 0) here, so its bounds in the layer are its drawing offset. A box
    // 200 wide drawn from -50 gets 380 + 50 = 430.
    if (GameConfig::client != 1) {
        // Content drawn left of or above its own origin is centred too.
        const auto bounds = target.getBounds(m_layer.get());
        x -= bounds.x;
        y -= bounds.y;
    }
    target.setX(std::max(0.0, x));
    target.setY(std::max(0.0, y));
}

void PopupManager::removePopUp(DisplayObject* target)
{
    if (!target || target->parent() != m_layer.get())
        return;
    // Hold it until the end: removal may drop the last owner.
    const auto held = m_layer->removeChild(target);
    // A pop-up added twice has two entries, and both go here.
    std::erase_if(m_entries, [target](const Entry& entry) {
        const auto popUp = entry.popUp.lock();
        return !popUp || popUp.get() == target;
    });
    placeVeil();
    if (const auto* animation = dynamic_cast<const AnimationPopUp*>(target)) {
        const auto kind = animation->animationKind();
        if (kind == "task" || kind == "qianghuachenggong") {
            SignEvent upgrade(SignEvent::UPGRADE);
            m_layer->dispatchEvent(upgrade);
        }
    }
}

void PopupManager::removeAllPopUp()
{
    // The veil is a child of the layer as well and leaves with the rest; no upgrade event is sent
    // on this path.
    m_layer->removeChildren();
    m_entries.clear();
}

void PopupManager::placeVeil()
{
    // The veil comes off before the index is read. Left at 0 under a pop-up at 1, it would be put
    // back at 1 and end above it.
    if (m_veil->parent() == m_layer.get())
        m_layer->removeChild(m_veil.get());
    // A pop-up taken off the layer without the manager leaves an entry
    // behind: drop such entries rather than placing the veil beside nothing.
    std::erase_if(m_entries, [this](const Entry& entry) {
        const auto popUp = entry.popUp.lock();
        return !popUp || popUp->parent() != m_layer.get();
    });
    for (const auto& entry : m_entries) {
        if (!entry.modal)
            continue;
        const auto popUp = entry.popUp.lock();
        m_veil->graphics().clear();
        m_veil->graphics().beginFill(0x000000, 0.01);
        m_veil->graphics().drawRect(0, 0, designWidth(), designHeight());
        m_veil->graphics().endFill();
        // Inserting at the pop-up's own index pushes the pop-up up by one. The list is newest
        // first, so the search ends at the first modal entry.
        m_layer->addChildAt(m_veil, m_layer->getChildIndex(popUp.get()));
        return;
    }
}

} // namespace shell
