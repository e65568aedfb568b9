// What the shell asks of pieces that live above it. The toolkit and the
// modules register their implementations at start-up, so no include runs
// upward; until then the stand-ins here answer.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::display {
class BitmapData;
}

namespace shell {

// Fetches picture sets before a module's first start (the toolkit's picture
// collection). A fetch of no sets never calls back; a newer fetch replaces
// an older one, whose callbacks then never run. A fetch that fails runs
// ON_FAILED (when given) instead of ON_ALL_ARRIVED.
class PictureSetService {
public:
    virtual ~PictureSetService() = default;
    virtual void getCanves(
        const std::vector<int>& sets, std::function<void()> onAllArrived, std::function<void()> onFailed)
        = 0;
};

// The one shared busy indicator over the current pop-ups (the toolkit's
// message-box module on phones); shown at most once, closed by the first close.
class BusyIndicator {
public:
    virtual ~BusyIndicator() = default;
    virtual void showLoading() = 0;
    virtual void closeLoading() = 0;
};

// The root's error box (the toolkit's plain message box): MESSAGE shown as
// plain text, in front of everything; its button runs ON_OK, once per press.
class ErrorBox {
public:
    virtual ~ErrorBox() = default;
    virtual void show(const std::string& message, std::function<void()> onOk) = 0;
};

// Pictures by name from the picture sets and the main library (the
// toolkit's picture lookup); null when there is none.
using PictureLookup = std::function<std::shared_ptr<platform::display::BitmapData>(std::string_view name)>;

} // namespace shell
