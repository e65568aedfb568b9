/*
 * Maps a quality grade to its colours and card background through one table. The public methods
 * share a bounds-checked row finder and supply their own fallback when it returns null; the
 * picture is then fetched by name through the hook held by Application.
 */
#include "shell/records/PlayerQuality.h"

#include "platform/display/BitmapData.h"
#include "shell/root/Application.h"

namespace shell {

namespace {

struct Grade {
    uint32_t color;
    const char* html;
    const char* background;
};

// Row order is the grade: grade 1 is row 0. A further row also needs the upper bound in gradeOf
// raised.
const Grade kGrades[] = {
    {0x09C90F, "#00CC00", "lvseBg"},
    {0x009CFF, "#0066FF", "lanseBg"},
    {0xFD32FF, "#CC00CC", "ziseBg"},
    {0xFF8B00, "#FF9933", "jinseBg"},
    {0xB8553E, "#b8553e", "anjinBg"},
    {0x000000, "#FFFFFF", "huiseBg"},
    {0xFF1111, "#ff0000", "redBg"},
};

const Grade* gradeOf(int grade)
{
    return grade >= 1 && grade <= 7 ? &kGrades[grade - 1] : nullptr;
}

} // namespace

uint32_t PlayerQuality::getPlayerNameColor(int grade)
{
    const Grade* g = gradeOf(grade);
    return g ? g->color : 0x000000;
}

std::string PlayerQuality::getPlayerNameColor2(int grade)
{
    const Grade* g = gradeOf(grade);
    return g ? g->html : "#";
}

std::string PlayerQuality::getPlayerBgName(int grade)
{
    const Grade* g = gradeOf(grade);
    return g ? g->background : "";
}

std::shared_ptr<platform::display::BitmapData> PlayerQuality::getPlayerBg(int grade)
{
    const std::string name = getPlayerBgName(grade);
    const auto& lookup = Application::pictureLookup();
    // The name is tested first, so an unknown grade never reaches the hook, which may itself be
    // unset.
    return name.empty() || !lookup ? nullptr : lookup(name);
}

} // namespace shell
