// The busy indicator that picture-set fetches show while a file downloads
// (the application's showLoading / closeLoading). The application registers
// its own; until then nothing is shown.
#pragma once

namespace ui {

class LoadingIndicator {
public:
    virtual ~LoadingIndicator() = default;
    // Shows the one shared indicator unless it is up already.
    virtual void showLoading() = 0;
    // Takes it down, whoever showed it; harmless when it is not up.
    virtual void closeLoading() = 0;
};

class NullLoadingIndicator final : public LoadingIndicator {
public:
    void showLoading() override { }
    void closeLoading() override { }
};

} // namespace ui
