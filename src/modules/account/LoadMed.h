// The load sequence, run each time the loading screen enters the stage: the
// picture list, the main library (and the sound table, once per process),
// the start-up picture sets with the step counter, then the sign-in road of
// the edition. A load that fails says so in a box whose button tries that
// load again.
#pragma once

#include "modules/account/LoadFrame.h"
#include "modules/account/requests.h"
#include "shell/framework/Mediator.h"
#include "ui/pictures/PictureSource.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
struct ModuleContext;
}

namespace account {

class LoadMed : public shell::MediatorOf<LoadFrame> {
public:
    static constexpr std::string_view kName = "loadMed";

    LoadMed(ui::ModuleContext& context, std::shared_ptr<LoadFrame> frame);

    void onRegister() override;

    // The start-up picture sets and the counter total of an edition.
    static std::vector<std::string> startupSets(int client);
    static int counterTotal(int client);

    int counter() const { return m_counter; }
    // The bar's fraction of the whole load while the counter reads COUNTER
    // of TOTAL and the file then loading is FILE_FRACTION done: counter 2
    // is the first of the TOTAL - 1 files, so the bar fills with the count.
    static double overallFraction(int counter, int total, double fileFraction);

    // The counter step.
    void JiSuanZongShu();
    // The sets' completion: chooses the sign-in road.
    void gotoLogin();

private:
    void onAddedToStage(platform::Event& event);
    // Fetches URL; its progress shows on the bar while the counter reads
    // STEP (the step the file is handled at). DONE runs only while this
    // registration lasts.
    void fetchFile(const std::string& url, int step, std::function<void(std::optional<ui::Bytes>)> done);
    void loadPictureList();
    void onPictureList(std::optional<ui::Bytes> bytes);
    // The main library loads and opens beside the picture list, and is
    // handled once the list is in.
    void loadLibrary();
    void onLibraryOpened(ui::LibraryPtr library);
    void libraryTurn();
    void onLibrary(ui::LibraryPtr library);
    void loadSets();
    void stopSetProgress();
    void loadFailed(std::string_view what, void (LoadMed::*retry)());
    void onZellLogin(ZellLoginResult result);
    void showProgress(double fileFraction);

    ui::ModuleContext& m_context;
    int m_counter = 0;
    bool m_listIn = false;
    enum class LibraryState { Loading, Opened, Failed, Handled };
    LibraryState m_libraryState = LibraryState::Loading;
    ui::LibraryPtr m_library;
};

} // namespace account
