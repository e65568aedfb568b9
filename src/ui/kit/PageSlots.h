// Tab pages that one family puts into another family's tab frame. The frame
// names its slots ("daLianSai.jifen", ...) and, when it is built, asks for
// the page of each; a family that owns such a page provides its maker when
// it is installed. A slot nobody provides gets the frame's own empty page.
//
//   // in the owning family's install:
//   context.pageSlots.provide("daLianSai.jifen", [](ui::ModuleContext& context) {
//       auto page = std::make_shared<JiFenPage>(context);
//       return ui::SlotPage {page, std::make_shared<JiFenBangMed>(context, page)};
//   });
//   // in the frame's facade, on its first start:
//   if (const auto* make = context.pageSlots.find("daLianSai.jifen")) m_jifen = (*make)(context);
#pragma once

#include "shell/framework/Mediator.h"
#include "ui/components/TabContainer.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace ui {

struct ModuleContext;

// A page and the mediator that drives it (none: the page drives itself).
// The mediator is made with the page as its view and listens on it from
// then on; the frame's facade registers it with its own mediators.
struct SlotPage {
    std::shared_ptr<TabContainer> page;
    std::shared_ptr<shell::Mediator> mediator;
};

class PageSlots {
public:
    using Maker = std::function<SlotPage(ModuleContext&)>;

    // The maker of SLOT's page; a second provide replaces the first.
    void provide(std::string slot, Maker maker) { m_makers[std::move(slot)] = std::move(maker); }
    // SLOT's maker, or null when no family provides one.
    const Maker* find(std::string_view slot) const
    {
        const auto found = m_makers.find(slot);
        return found == m_makers.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, Maker, std::less<>> m_makers;
};

} // namespace ui
