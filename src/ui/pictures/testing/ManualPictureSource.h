// For tests: a PictureSource whose files come from a map and whose
// completions wait until the test runs them, so a test decides exactly
// when each file arrives. Pictures and libraries are really decoded.
#pragma once

#include "platform/media/AssetLibrary.h"
#include "platform/media/DecodedPicture.h"
#include "ui/pictures/LoadingIndicator.h"
#include "ui/pictures/PictureConversion.h"
#include "ui/pictures/PictureSource.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ui::testing {

class ManualPictureSource final : public PictureSource {
public:
    // Files by URL without its query; a URL not here fails to load.
    std::map<std::string, Bytes> files;
    // Bytes reported before a file's completion (none: no progress).
    std::map<std::string, std::uint64_t> progressBytes;
    std::vector<std::string> fetched; // Every URL asked for, in order, query kept.
    std::size_t finished = 0; // Fetches whose completion has run.
    std::size_t maxInFlight = 0; // The most fetches asked for and not finished.

    void fetch(const std::string& url, Progress progress, Fetched done) override
    {
        fetched.push_back(url);
        maxInFlight = std::max(maxInFlight, fetched.size() - finished);
        const std::string path = url.substr(0, url.find('?'));
        std::optional<Bytes> bytes;
        if (auto it = files.find(path); it != files.end())
            bytes = it->second;
        if (auto it = progressBytes.find(path); it != progressBytes.end() && progress) {
            const std::uint64_t total = bytes ? bytes->size() : it->second * 2;
            m_pending.push_back([progress, loaded = it->second, total] { progress(loaded, total); });
        }
        m_pending.push_back([this, done = std::move(done), bytes = std::move(bytes)]() mutable {
            ++finished;
            done(std::move(bytes));
        });
    }

    void decodePicture(Bytes bytes, Decoded done) override
    {
        m_pending.push_back([bytes = std::move(bytes), done = std::move(done)] {
            auto picture = platform::decodePicture(bytes);
            done(picture ? toBitmapData(*picture) : nullptr);
        });
    }

    void openLibrary(Bytes bytes, Opened done) override
    {
        m_pending.push_back([bytes = std::move(bytes), done = std::move(done)]() mutable {
            auto library = platform::AssetLibrary::fromBytes(std::move(bytes));
            done(library ? LibraryPtr(*library) : nullptr);
        });
    }

    // Runs the oldest waiting completion; false when none waits.
    bool runOne() { return runFrom(false); }
    // Runs the newest waiting completion: files then arrive in the reverse
    // of the order they were asked for.
    bool runNewest() { return runFrom(true); }
    // Runs completions (and those they cause) until none waits.
    void runAll()
    {
        while (runOne()) { }
    }
    void runAllNewestFirst()
    {
        while (runNewest()) { }
    }
    std::size_t pending() const { return m_pending.size(); }

private:
    bool runFrom(bool newest)
    {
        if (m_pending.empty())
            return false;
        auto next = std::move(newest ? m_pending.back() : m_pending.front());
        if (newest)
            m_pending.pop_back();
        else
            m_pending.pop_front();
        next();
        return true;
    }

    std::deque<std::function<void()>> m_pending;
};

// Records the busy indicator's calls.
class RecordingIndicator final : public LoadingIndicator {
public:
    void showLoading() override
    {
        ++shows;
        up = true;
    }
    void closeLoading() override
    {
        ++closes;
        up = false;
    }
    int shows = 0;
    int closes = 0;
    bool up = false;
};

} // namespace ui::testing
