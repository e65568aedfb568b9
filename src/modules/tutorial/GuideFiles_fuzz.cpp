// The guide files come from the resource server: reading them, and
// following a guide over what was read, must never crash, whatever the
// bytes. The first byte picks the file.
#include "modules/tutorial/Guide.h"
#include "modules/tutorial/GuideFiles.h"
#include "shell/records/UserConfig.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

class NoOverlay : public tutorial::GuideOverlay {
public:
    void show() override { }
    void hide() override { }
    void draw(const tutorial::GuideStep* step) override
    {
        if (step)
            (void)(step->dims() && step->showsArrow());
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        (void)tutorial::readSteps(text);
        return 0;
    }
    auto tasks = tutorial::readTasks(text);
    if (!tasks)
        return 0;
    NoOverlay overlay;
    tutorial::Guide guide(overlay);
    guide.addTables({}, *tasks);
    for (const auto& [name, task] : guide.tasks()) {
        shell::UserConfig::setTaskId(name);
        shell::UserConfig::taskCom = false;
        for (const auto& entry : task.entries) {
            guide.onStep("pkg::" + entry.token);
            guide.onStep(entry.token + "_Close");
        }
    }
    return 0;
}
