// The guide: which entry of the followed task the next "new_Step" meets,
// and what the overlay does then. The followed task and the awaited entry
// are the shared records (`UserConfig::taskId`, `taskPoint`, `taskCom`),
// which the sign-in hand-off and the missions choose.
//
//   Guide guide(overlay);
//   guide.setTables(std::move(steps), std::move(tasks));
//   guide.onStep("com.dastro.mainInterface::MainInterfaceFrame");   // may draw, show or hide
//
// A token is the text after the first "::" (screens and tab pages), or the
// whole text (a request code). A request code meets an entry only when it
// is the entry's token; a class name meets an entry whose text contains it
// (so "MissionDetailAlert" also meets "MissionDetailAlert_Close:103", which
// the data relies on). Steps are taken in list order; an event that meets
// nothing is ignored.
#pragma once

#include "modules/tutorial/GuideFiles.h"

#include <optional>
#include <string>
#include <string_view>

namespace tutorial {

// What the guide asks of the overlay.
class GuideOverlay {
public:
    virtual ~GuideOverlay() = default;
    // Puts the overlay on the tutorial layer when it is not there.
    virtual void show() = 0;
    // Takes it off.
    virtual void hide() = 0;
    // Draws STEP (null when the step table has no such step: the last drawing stays).
    virtual void draw(const GuideStep* step) = 0;
};

class Guide {
public:
    explicit Guide(GuideOverlay& overlay)
        : m_overlay(overlay)
    {
    }

    // The tables of one start, merged into those of the last (a row of the
    // same name replaced).
    void addTables(StepTable steps, TaskTable tasks);
    bool loaded() const { return m_loaded; }
    const StepTable& steps() const { return m_steps; }
    const TaskTable& tasks() const { return m_tasks; }

    // A "new_Step" event's data as text.
    void onStep(std::string_view data);
    // Another player signed in: forget the entry looked at last.
    void forgetLastEntry() { m_last.reset(); }

    // The token of an event's data.
    static std::string_view tokenOf(std::string_view data);
    // Whether TOKEN meets ENTRY.
    static bool meets(const GuideEntry& entry, std::string_view token);

private:
    GuideOverlay& m_overlay;
    StepTable m_steps;
    TaskTable m_tasks;
    bool m_loaded = false;
    std::optional<GuideEntry> m_last;
};

} // namespace tutorial
