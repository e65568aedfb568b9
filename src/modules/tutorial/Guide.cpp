/*
 * Merges step and task tables and walks the followed task's entries as events arrive. Each event
 * is cut to a token and compared with the entry at UserConfig::taskPoint; a match draws that
 * entry's step and moves the index on by one. Tables must be added first, since an event whose
 * task has no row is dropped.
 */
#include "modules/tutorial/Guide.h"

#include "shell/records/UserConfig.h"

#include <algorithm>

namespace tutorial {

namespace {

bool isCode(std::string_view token)
{
    return !token.empty()
        && std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

void Guide::addTables(StepTable steps, TaskTable tasks)
{
    for (auto& [name, step] : steps)
        m_steps.insert_or_assign(name, std::move(step));
    for (auto& [name, task] : tasks)
        m_tasks.insert_or_assign(name, std::move(task));
    m_loaded = true;
}

std::string_view Guide::tokenOf(std::string_view data)
{
    const auto at = data.find("::");
    return at == std::string_view::npos ? data : data.substr(at + 2);
}

bool Guide::meets(const GuideEntry& entry, std::string_view token)
{
    // Digits must match the whole token: 10 does not meet "1055:14", though a substring search
    // would find it there.
    if (isCode(token))
        return entry.token == token;
    return !token.empty() && entry.text.find(token) != std::string::npos;
}

void Guide::onStep(std::string_view data)
{
    using shell::UserConfig;
    const std::string_view token = tokenOf(data);
    const auto& id = UserConfig::taskId();
    if (!id)
        return;
    const auto found = m_tasks.find(*id);
    if (found == m_tasks.end())
        return;
    const GuideTask& task = found->second;
    if (UserConfig::taskCom && !task.guidesCompleted) {
        m_overlay.hide();
        UserConfig::setTaskId("-1");
        return;
    }
    if (UserConfig::taskPoint < 0 || size_t(UserConfig::taskPoint) >= task.entries.size())
        return; // the list is used up: the last step stays on screen
    const GuideEntry& awaited = task.entries[size_t(UserConfig::taskPoint)];
    if (!m_last)
        m_last = awaited;
    // The screen of the entry looked at last has been taken away.
    if (token.find("_Close") != std::string_view::npos && !m_last->token.empty() && token != m_last->token
        && token.find(m_last->token) != std::string_view::npos)
        m_overlay.hide();
    // Set after the _Close test, which needs the entry of the event before, and ahead of the match
    // test, so an event that meets nothing still updates it.
    m_last = awaited;
    if (!meets(awaited, token))
        return;
    m_overlay.show();
    // The end step is caught before the lookup, so it needs no row in m_steps, and taskPoint stays
    // put.
    if (awaited.step == kEndStep) {
        m_overlay.hide();
        UserConfig::setTaskId("-1");
        return;
    }
    const auto step = m_steps.find(awaited.step);
    m_overlay.draw(step == m_steps.end() ? nullptr : &step->second);
    // Moves on even when the step has no row and draw was given null.
    ++UserConfig::taskPoint;
}

} // namespace tutorial
