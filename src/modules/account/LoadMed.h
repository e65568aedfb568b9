// The load sequence, run each time the loading screen enters the stage: the
// picture list, the main library (and the sound table, once per process),
// the start-up picture sets with the step counter, then the sign-in road of
// the edition. A load that fails says so in a box whose button tries that
// load again.
#pragma once

#include "modules/account/LoadFrame.h"
#include "shell/framework/Mediator.h"
#include "ui/pictures/PictureSource.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace account {

class LoadMed : public shell::Mediator {
public:
    static constexpr std::string_view kName = "loadMed";

    explicit LoadMed(std::shared_ptr<LoadFrame> frame);
    ~LoadMed() override;

    // The start-up picture sets and the counter total of an edition.
    static std::vector<std::string> startupSets(int client);
    static int counterTotal(int client);

    int counter() const { return m_counter; }

    // The counter step.
    void JiSuanZongShu();
    // The sets' completion: chooses the sign-in road.
    void gotoLogin();

private:
    void onAddedToStage(platform::Event& event);
    void onEnterFrame(platform::Event& event);
    // Fetches URL with its progress on the bar; DONE runs only for the current run.
    void fetchFile(const std::string& url, std::function<void(std::optional<ui::Bytes>)> done);
    void loadPictureList();
    void onPictureList(std::optional<ui::Bytes> bytes);
    void loadLibrary();
    void onLibrary(ui::LibraryPtr library);
    void loadSets();
    void loadFailed(std::string_view what, void (LoadMed::*retry)());
    void onZellLogin(int result);
    // A completion of an older run (or after the module left) changes nothing.
    bool current(std::uint64_t run) const { return run == m_run; }

    std::shared_ptr<LoadFrame> m_frame;
    int m_counter = 0;
    std::uint64_t m_run = 0;
    bool m_waitingForSets = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace account
