/*
 * Runs the use of one item from the first question to the reported end. start() asks first if the
 * energy would pass the cap, preCheck() asks the server whether a state would be replaced, use()
 * sends the actual request, and finish() frees the object and reports the outcome. m_busy spans
 * the whole chain, so a second item cannot start meanwhile. The callbacks are wrapped in m_scope,
 * which cancel() cancels.
 */
#include "modules/items/ItemUse.h"

#include "data/ClientData.h"
#include "modules/items/requests.h"
#include "platform/core/Log.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/language/LanguageRunner.h"
#include "shell/records/UserConfig.h"
#include "ui/boxes/AlertManager.h"
#include "ui/boxes/PromptText.h"
#include "ui/kit/ModuleContext.h"

#include <charconv>
#include <string_view>

namespace items {

using ui::AlertManager;

namespace {

void floatText(const std::string& text)
{
    if (auto* line = ui::PromptText::shared())
        line->setValue(text);
}

// The whole number at the start of TEXT ("200" -> 200); 0 when there is none.
int wholeNumber(std::string_view text)
{
    // from_chars does not skip leading spaces itself.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    int value = 0;
    // On text without a number, or one too large for int, from_chars leaves the value untouched,
    // so the result stays 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

ItemUse::ItemUse(ui::ModuleContext& context)
    : m_context(context)
{
}

bool ItemUse::overflows(const std::string& baseId, int energy)
{
    const auto* row = data::ClientData::shared().getItemByID(baseId);
    if (!row || row->itemUseMethod != "addPower")
        return false;
    // Landing exactly on the cap is no overflow: energy 50 with a value of "200" asks only if the
    // cap is below 250.
    return energy + wholeNumber(row->itemUseValue) > kEnergyCap;
}

bool ItemUse::start(Item item, OnEnd onEnd)
{
    // A refused start returns false and never calls onEnd.
    if (m_busy)
        return false;
    // Set before any box opens, so the object counts as busy while the player is still deciding.
    m_busy = true;
    const int energy = shell::UserConfig::userDate ? shell::UserConfig::userDate->NLdian : 0;
    if (!overflows(item.baseId, energy))
        return preCheck(item, onEnd), true;
    AlertManager::showCancelAndConfimAlert("使用后当前能量点将会超出上限，确定使用吗？", "警告",
        m_scope.wrap([this, item, onEnd] { preCheck(item, onEnd); }),
        m_scope.wrap([this, onEnd] { finish(onEnd, End::Stopped); }), "是", "否");
    return true;
}

void ItemUse::cancel()
{
    // The abandoned use gets no onEnd call from here.
    m_scope.cancelAll();
    m_busy = false;
}

void ItemUse::preCheck(const Item& item, const OnEnd& onEnd)
{
    requestGoodsUse(m_context.gateway, item.itemuuid, m_scope.wrap([this, item, onEnd](PreCheck check) {
        // Only HasState raises the question; any other outcome of the check goes straight on to
        // the use.
        if (check != PreCheck::HasState)
            return use(item, onEnd);
        AlertManager::showCancelAndConfimAlert("球队当前已有该类型状态，是否替换？", "警告",
            m_scope.wrap([this, item, onEnd] { use(item, onEnd); }),
            m_scope.wrap([this, onEnd] { finish(onEnd, End::Stopped); }), "是", "否");
    }));
}

void ItemUse::use(const Item& item, const OnEnd& onEnd)
{
    // Shared by the two callbacks below, which may run after this function has returned, so the
    // flag cannot be a plain local.
    auto answered = std::make_shared<bool>(false);
    const bool sent = requestStorageUse(m_context.spend, this, item.itemuuid,
        m_scope.wrap([this, item, onEnd, answered](ItemUseReply reply) {
            *answered = true;
            switch (reply.result) {
            case UseResult::Used:
                floatText(shell::LanguageRunner::getLanguageText(reply.text) + "  ");
                if (item.type == 3)
                    m_context.calls.titleBar().update();
                return finish(onEnd, End::Used);
            case UseResult::PlayersFull:
                AlertManager::showAlertMessage("球队所有球员体力已满，请消耗后再补充", "提示");
                break;
            case UseResult::LevelTooLow:
                AlertManager::showAlertMessage("物品使用等级不足，请提升等级后再使用", "提示");
                break;
            case UseResult::SquadFull:
                AlertManager::showCancelAndConfimAlert(
                    "您的球队已经无法签约更多球员，请将部分球员解约或扩展球员上限再来尝试", "球员签约",
                    m_scope.wrap([onEnd] {
                        if (onEnd)
                            onEnd(End::ToSquad);
                    }),
                    nullptr, "前往阵容", "否");
                break;
            case UseResult::BadgeInUse:
                floatText("这个队徽您已经在使用了");
                break;
            case UseResult::StarSigned:
                floatText("使用明星球员卡失败，该球员已签约。");
                break;
            case UseResult::Expired:
                floatText("物品已过期");
                return finish(onEnd, End::Expired);
            case UseResult::Quiet:
            case UseResult::Other:
                break;
            }
            finish(onEnd, End::Stopped);
        }),
        // No answer at all (a fault at the remote end): the screen may use again.
        m_scope.wrap([this, answered](bool busy) {
            // Frees the object without calling onEnd; after an answer, finish() has already done
            // the freeing.
            if (!busy && !*answered)
                m_busy = false;
        }));
    if (!sent)
        m_busy = false;
}

void ItemUse::finish(const OnEnd& onEnd, End end)
{
    // Cleared before onEnd runs, so that the callback can start the next use at once.
    m_busy = false;
    if (onEnd)
        onEnd(end);
}

} // namespace items
