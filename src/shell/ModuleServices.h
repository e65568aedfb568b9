// What the shell asks of pieces that live above it. The toolkit and the
// modules register their implementations at start-up, so no include runs
// upward; until then the stand-ins here answer.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace shell {

// Fetches picture sets before a module's first start (the toolkit's picture
// collection). A fetch of no sets never calls back; a newer fetch replaces
// an older one, whose callback then never runs.
class PictureSetService {
public:
    virtual ~PictureSetService() = default;
    virtual void getCanves(const std::vector<int>& sets, std::function<void()> onAllArrived) = 0;
};

// The title bar's operations that the shell calls (the title bar module
// implements them on its facade).
class TitleBarControl {
public:
    virtual ~TitleBarControl() = default;
    // Shows the help button for module ID when the sign-in reply has help for it.
    virtual void changBangZhu(std::string_view id) = 0;
};

} // namespace shell
