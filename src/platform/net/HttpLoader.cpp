/*
 * Runs HTTP transfers on one worker thread and hands each outcome back to the main thread as a
 * posted function. load() keeps the caller's functions on the main side and gives the worker a job
 * under the same id. The worker moves that job from incoming to waiting to active, and deliver()
 * posts the result, which finds the functions again by id. The mutex guards the two hand-over
 * lists and the stop flag. The main-side entries have no lock, so load() and cancel() belong on
 * the thread that runs the posted functions.
 */
#include "platform/net/HttpLoader.h"

#include "platform/core/MainLoop.h"
#include "platform/net/detail/LocalFile.h"
#include "platform/net/detail/Redirects.h"

#include <curl/curl.h>

#include <atomic>
#include <cassert>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace platform::net {

HttpRequest HttpRequest::get(std::string url)
{
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::postForm(std::string url, std::vector<std::pair<std::string, std::string>> fields)
{
    HttpRequest request;
    request.url = std::move(url);
    request.method = Method::PostForm;
    request.form = std::move(fields);
    return request;
}

HttpRequest HttpRequest::postBody(std::string url, std::string body, std::string contentType)
{
    HttpRequest request;
    request.url = std::move(url);
    request.method = Method::PostBody;
    request.body = std::move(body);
    request.contentType = std::move(contentType);
    return request;
}

std::string HttpResult::describe() const
{
    switch (error) {
    case HttpError::None:
        return "ok";
    case HttpError::Transport:
        return "transport error: " + reason;
    case HttpError::TimedOut:
        return "timed out: " + reason;
    case HttpError::HttpStatus:
        return "HTTP status " + std::to_string(status);
    case HttpError::TooLarge:
        return "answer too large";
    case HttpError::Cancelled:
        return "cancelled";
    }
    // The switch has no default label, so a compiler can warn when a new HttpError lacks a case.
    // This line is reached just for a value outside the enum.
    return "unknown error";
}

namespace {

// Leaves status at 0 and the body empty, which is how a load that got no HTTP answer is reported.
HttpResult errorResult(HttpError error, std::string reason = {})
{
    HttpResult result;
    result.error = error;
    result.reason = std::move(reason);
    return result;
}

// Several loaders may be created, even on different threads, while libcurl's global set-up should
// run once before other libcurl calls. call_once makes later callers wait until the first has
// finished.
void initCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

// What lives on the main thread: the callers' functions. Posted closures hold
// it weakly, so nothing runs once the loader is gone.
struct HttpLoader::MainSide {
    struct Entry {
        Completion done;
        std::function<void(uint64_t, uint64_t)> onProgress;
    };
    std::unordered_map<LoadId, Entry> entries;
    // Ids start at 1 and count up, so 0, the default in Job, is not handed out.
    LoadId nextId = 1;

    // An id without an entry is ignored, so a result already posted when cancel() removed the
    // entry cannot run the completion a second time.
    void complete(LoadId id, const HttpResult& result)
    {
        auto found = entries.find(id);
        if (found == entries.end())
            return; // Cancelled meanwhile.
        // The function is moved out and its entry erased before the call, because the completion
        // may itself call load() or cancel() and change the map, or destroy the loader. Nothing
        // here touches the map after the call.
        Completion done = std::move(found->second.done);
        entries.erase(found);
        if (done)
            done(result);
    }

    void progress(LoadId id, uint64_t loaded, uint64_t total)
    {
        auto found = entries.find(id);
        if (found != entries.end() && found->second.onProgress)
            found->second.onProgress(loaded, total);
    }
};

// The worker thread: owns libcurl's multi handle and every transfer.
struct HttpLoader::Worker {
    // One transfer with all the memory libcurl points into. It stays on the heap behind a
    // unique_ptr, so its address holds while it moves between the lists.
    struct Job {
        LoadId id = 0;
        HttpRequest request;
        bool wantsProgress = false;
        Worker* worker = nullptr;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        // libcurl does not copy these bytes, so they must stay unchanged until the transfer ends.
        // A followed redirect sends them again.
        std::string postFields;
        std::string body;
        bool tooLarge = false;
        // Where the transfer goes now, after the redirects followed so far.
        std::string url;
        long redirects = 0;
        // Set once when the transfer is configured, so all redirects share one time budget; time
        // spent waiting for a slot does not count.
        std::chrono::steady_clock::time_point deadline {};
        // Why a redirect was not followed.
        std::string refusal;
        // Starting at -1 makes the first report differ from the stored pair, even when it is 0 of
        // 0.
        curl_off_t lastLoaded = -1;
        curl_off_t lastTotal = -1;
        std::chrono::steady_clock::time_point lastProgress {};
        char errorBuffer[CURL_ERROR_SIZE] = {};

        ~Job()
        {
            if (easy)
                curl_easy_cleanup(easy);
            if (headers)
                curl_slist_free_all(headers);
        }
    };

    Worker(const HttpLoaderOptions& options, PostToMain post, std::weak_ptr<MainSide> main)
        : options(options)
        , post(std::move(post))
        , main(std::move(main))
    {
        initCurlOnce();
        multi = curl_multi_init();
        // Started last, because run() uses the multi handle and the lists at once.
        thread = std::thread([this] { run(); });
    }

    ~Worker()
    {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        // Cuts short the poll in run(). A wake-up sent while the worker is not polling is
        // remembered and ends its next poll at once, so none is lost.
        curl_multi_wakeup(multi);
        // After the join no other thread uses the handles. libcurl wants each easy handle removed
        // from the multi handle, then cleaned up (clear() does it through ~Job), and the multi
        // handle cleaned up last.
        thread.join();
        for (auto& [easy, job] : active)
            curl_multi_remove_handle(multi, easy);
        active.clear();
        curl_multi_cleanup(multi);
    }

    void submit(std::unique_ptr<Job> job)
    {
        {
            std::lock_guard lock(mutex);
            incoming.push_back(std::move(job));
        }
        curl_multi_wakeup(multi);
    }

    void drop(LoadId id)
    {
        {
            std::lock_guard lock(mutex);
            dropped.push_back(id);
        }
        curl_multi_wakeup(multi);
    }

    // The closure captures a weak pointer, the id and the result, but not the worker, so it may
    // still run after the worker has gone.
    void deliver(LoadId id, HttpResult result)
    {
        post([main = main, id, result = std::move(result)] {
            if (auto side = main.lock())
                side->complete(id, result);
        });
    }

    void run()
    {
        for (;;) {
            {
                std::lock_guard lock(mutex);
                if (stopping)
                    return;
                // New jobs are taken over before the drops are handled. A load cancelled right
                // after it was submitted is therefore already in waiting when forget() looks for
                // it.
                for (auto& job : incoming)
                    waiting.push_back(std::move(job));
                incoming.clear();
                for (LoadId id : dropped)
                    forget(id);
                dropped.clear();
            }
            startWaiting();
            int running = 0;
            curl_multi_perform(multi, &running);
            finishDone();
            // Sleeps until a socket is ready, a libcurl timer is due, a wake-up arrives or 1000 ms
            // pass. The lock is not held here, so submit() and drop() do not wait for the network.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }

    // Finds nothing when the load has already finished, which is fine: cancel() has removed its
    // entry, so a late result is ignored.
    void forget(LoadId id)
    {
        for (auto it = waiting.begin(); it != waiting.end(); ++it) {
            if ((*it)->id == id) {
                waiting.erase(it);
                return;
            }
        }
        for (auto it = active.begin(); it != active.end(); ++it) {
            if (it->second->id == id) {
                curl_multi_remove_handle(multi, it->first);
                active.erase(it);
                return;
            }
        }
    }

    void startWaiting()
    {
        // A maxParallel of 0 counts as 1, as otherwise no job would ever leave the queue. With a
        // limit of 5 and 4 active, one more transfer starts and the rest wait.
        while (!waiting.empty() && active.size() < std::max<size_t>(options.maxParallel, 1)) {
            std::unique_ptr<Job> job = std::move(waiting.front());
            waiting.pop_front();
            if (auto path = detail::localPathOf(job->request.url)) {
                // A local read is quick, so it takes its slot only while it runs.
                if (job->request.method == HttpRequest::Method::Get)
                    deliver(job->id, detail::readLocalFile(*path, options.maxResponseBytes));
                else
                    deliver(job->id, errorResult(HttpError::Transport, "a local file cannot take a POST"));
                continue;
            }
            // Set-up may fail halfway. The job is destroyed on leaving this pass, and ~Job frees
            // whatever handle and headers it already had.
            if (!configure(*job)) {
                deliver(job->id, errorResult(HttpError::Transport, "cannot set up the transfer"));
                continue;
            }
            // Copied first, since the job pointer is moved away in the next statement.
            CURL* easy = job->easy;
            active.emplace(easy, std::move(job));
            curl_multi_add_handle(multi, easy);
        }
    }

    static size_t onData(char* data, size_t size, size_t count, void* user)
    {
        auto* job = static_cast<Job*>(user);
        const size_t bytes = size * count;
        // An answer of exactly the limit passes. With a limit of 100 and 90 bytes held, a chunk of
        // 10 is kept and one of 11 stops the transfer. This also catches answers that announce no
        // size or grow when decompressed.
        if (job->body.size() + bytes > job->worker->options.maxResponseBytes) {
            job->tooLarge = true;
            return 0; // Makes libcurl stop with a write error.
        }
        job->body.append(data, bytes);
        return bytes;
    }

    static int onTransferInfo(void* user, curl_off_t total, curl_off_t loaded, curl_off_t, curl_off_t)
    {
        auto* job = static_cast<Job*>(user);
        if (loaded == job->lastLoaded && total == job->lastTotal)
            return 0;
        // A report per received packet would flood the main thread; a few
        // per frame are plenty for a progress bar.
        const auto now = std::chrono::steady_clock::now();
        // The last report skips the 15 ms limit, so a progress bar reaches its end even if the
        // previous report was just sent. A total of 0 means the size is unknown and does not count
        // as finished.
        const bool finished = total > 0 && loaded == total;
        if (!finished && now - job->lastProgress < std::chrono::milliseconds(15))
            return 0;
        job->lastLoaded = loaded;
        job->lastTotal = total;
        job->lastProgress = now;
        // Copies the values instead of the job pointer, since the job may be gone by the time the
        // main thread runs this. The 0 returned below tells libcurl to go on.
        job->worker->post(
            [main = job->worker->main, id = job->id, loaded = uint64_t(loaded), total = uint64_t(total)] {
                if (auto side = main.lock())
                    side->progress(id, loaded, total);
            });
        return 0;
    }

    bool configure(Job& job)
    {
        job.worker = this;
        job.easy = curl_easy_init();
        if (!job.easy)
            return false;
        CURL* easy = job.easy;
        const HttpRequest& request = job.request;
        bool ok = true;
        // After the first failure the remaining options are skipped and ok stays false, so one
        // check at the end covers them all.
        auto set = [&](CURLoption option, auto value) {
            ok = ok && curl_easy_setopt(easy, option, value) == CURLE_OK;
        };

        job.url = request.url;
        job.deadline = std::chrono::steady_clock::now() + options.totalTimeout;
        set(CURLOPT_URL, job.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_ERRORBUFFER, job.errorBuffer);
        // Redirects are followed here, one by one (see followRedirect), not
        // by libcurl, which would leave https for http or send a POST on to
        // another host.
        set(CURLOPT_FOLLOWLOCATION, 0L);
        set(CURLOPT_CONNECTTIMEOUT_MS, long(options.connectTimeout.count()));
        set(CURLOPT_TIMEOUT_MS, long(options.totalTimeout.count()));
        set(CURLOPT_LOW_SPEED_LIMIT, options.lowSpeedBytesPerSecond);
        set(CURLOPT_LOW_SPEED_TIME, long(options.lowSpeedTime.count()));
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (!options.caFile.empty())
            set(CURLOPT_CAINFO, options.caFile.c_str());
        set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxResponseBytes));
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_WRITEFUNCTION, &Worker::onData);
        set(CURLOPT_WRITEDATA, &job);
        if (job.wantsProgress) {
            set(CURLOPT_XFERINFOFUNCTION, &Worker::onTransferInfo);
            set(CURLOPT_XFERINFODATA, &job);
            set(CURLOPT_NOPROGRESS, 0L);
        }

        if (request.method != HttpRequest::Method::Get) {
            if (request.method == HttpRequest::Method::PostForm) {
                for (const auto& [name, value] : request.form) {
                    // A field adds at least its "=", so the text is empty just before the first
                    // one. The fields {"a b", "1"} and {"c", "x&y"} become a%20b=1&c=x%26y.
                    if (!job.postFields.empty())
                        job.postFields += '&';
                    char* escapedName = curl_easy_escape(easy, name.data(), int(name.size()));
                    char* escapedValue = curl_easy_escape(easy, value.data(), int(value.size()));
                    if (escapedName && escapedValue)
                        job.postFields.append(escapedName).append("=").append(escapedValue);
                    else
                        ok = false;
                    curl_free(escapedName);
                    curl_free(escapedValue);
                }
                job.headers
                    = curl_slist_append(job.headers, "Content-Type: application/x-www-form-urlencoded");
            } else {
                job.postFields = request.body;
                const std::string type = "Content-Type: " + request.contentType;
                job.headers = curl_slist_append(job.headers, type.c_str());
            }
            // No "100 continue" round trip before the body.
            job.headers = curl_slist_append(job.headers, "Expect:");
            set(CURLOPT_POST, 1L);
            set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(job.postFields.size()));
            set(CURLOPT_POSTFIELDS, job.postFields.data());
            set(CURLOPT_HTTPHEADER, job.headers);
            // libcurl resends a request whose kept-alive connection turns out
            // closed after sending; the server may have run it already. On a
            // fresh connection libcurl never resends, so a POST never reuses one.
            set(CURLOPT_FRESH_CONNECT, 1L);
            set(CURLOPT_FORBID_REUSE, 1L);
        }
        return ok;
    }

    void finishDone()
    {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            CURL* easy = message->easy_handle;
            // Read before the handle is removed, because the message does not outlive that call.
            const CURLcode code = message->data.result;
            auto found = active.find(easy);
            assert(found != active.end());
            std::unique_ptr<Job> job = std::move(found->second);
            active.erase(found);
            curl_multi_remove_handle(multi, easy);
            // When the redirect is followed, the job has moved back into active and must not be
            // touched here. It returns before startWaiting() runs, so it keeps its slot ahead of
            // the queue.
            if (code == CURLE_OK && followRedirect(job))
                continue;
            deliver(job->id, resultOf(*job, code));
        }
        // Fills the freed slots now, before run() goes to sleep in its poll.
        startWaiting();
    }

    // When the answer is a redirect that may be followed, sends JOB on to
    // its target (the same method, with the same body) and takes it back
    // into the active set. False when the answer is to be delivered: it is
    // no redirect, or JOB now holds the error of one refused.
    bool followRedirect(std::unique_ptr<Job>& job)
    {
        long status = 0;
        char* location = nullptr;
        curl_easy_getinfo(job->easy, CURLINFO_RESPONSE_CODE, &status);
        if (status < 300 || status > 399
            || curl_easy_getinfo(job->easy, CURLINFO_REDIRECT_URL, &location) != CURLE_OK || !location)
            return false;
        // The string belongs to libcurl, so it is copied before the handle is used again.
        const std::string target = location;
        const bool carriesBody = job->request.method != HttpRequest::Method::Get;
        // Judged against the URL of the current hop, not the one first requested, as job->url
        // moves on with each redirect.
        const detail::RedirectVerdict verdict = detail::judgeRedirect(job->url, target, carriesBody);
        if (verdict != detail::RedirectVerdict::Follow) {
            job->refusal = detail::describeRefusedRedirect(verdict, job->url, target);
            return false;
        }
        // With a limit of 5, five redirects are followed and the sixth is refused.
        if (job->redirects >= options.maxRedirects) {
            job->refusal = "too many redirects (" + std::to_string(job->redirects) + ")";
            return false;
        }
        // What is left of the total time-out. With 60'000 ms in all and a redirect after 12'000
        // ms, the next hop gets 48'000 ms.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            job->deadline - std::chrono::steady_clock::now());
        ++job->redirects;
        job->url = target;
        // Drops the redirect answer's own bytes, which would otherwise precede the final answer
        // and count towards the size limit.
        job->body.clear();
        job->errorBuffer[0] = 0;
        curl_easy_setopt(job->easy, CURLOPT_URL, job->url.c_str());
        // At least 1 ms, because libcurl takes 0 as no time-out at all, and an overdue transfer
        // would then run without a limit.
        curl_easy_setopt(job->easy, CURLOPT_TIMEOUT_MS, long(std::max<int64_t>(left.count(), 1)));
        CURL* easy = job->easy;
        active.emplace(easy, std::move(job));
        curl_multi_add_handle(multi, easy);
        return true;
    }

    static HttpResult resultOf(Job& job, CURLcode code)
    {
        HttpResult result;
        curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &result.status);
        // Tested before the status, since a refused redirect ends with CURLE_OK and a 3xx status
        // and would otherwise be reported as HttpStatus without the refusal's text.
        if (code == CURLE_OK && !job.refusal.empty()) {
            result.error = HttpError::Transport;
            result.reason = job.refusal;
            return result;
        }
        if (code == CURLE_OK) {
            // A 3xx answer without a target, such as 304, ends up here too. The body is kept, so
            // the caller can read the server's error page.
            if (result.status < 200 || result.status > 299) {
                result.error = HttpError::HttpStatus;
                result.reason = "HTTP status " + std::to_string(result.status);
            }
            result.body = std::move(job.body);
            return result;
        }
        // libcurl gives the first code when the size is known to be over the limit, while the
        // second comes from onData stopping the transfer. A write error without tooLarge counts as
        // Transport.
        if (code == CURLE_FILESIZE_EXCEEDED || (code == CURLE_WRITE_ERROR && job.tooLarge))
            result.error = HttpError::TooLarge;
        else if (code == CURLE_OPERATION_TIMEDOUT)
            result.error = HttpError::TimedOut;
        else
            result.error = HttpError::Transport;
        result.reason = job.errorBuffer[0] ? job.errorBuffer : curl_easy_strerror(code);
        return result;
    }

    // Refers to the loader's m_options, which is declared before m_worker and so is destroyed
    // after it.
    const HttpLoaderOptions& options;
    PostToMain post;
    std::weak_ptr<MainSide> main;
    CURLM* multi = nullptr;

    std::mutex mutex;
    bool stopping = false;
    std::vector<std::unique_ptr<Job>> incoming;
    std::vector<LoadId> dropped;

    // Touched by the worker thread only.
    std::deque<std::unique_ptr<Job>> waiting;
    std::unordered_map<CURL*, std::unique_ptr<Job>> active;

    std::thread thread;
};

HttpLoader::HttpLoader(PostToMain postToMain, HttpLoaderOptions options)
    : m_options(std::move(options))
    , m_main(std::make_shared<MainSide>())
{
    m_worker = std::make_unique<Worker>(m_options, std::move(postToMain), m_main);
}

HttpLoader::HttpLoader(MainLoop& loop, HttpLoaderOptions options)
    : HttpLoader(
        [&loop](std::function<void()> completion) { loop.post(std::move(completion)); }, std::move(options))
{
}

HttpLoader::~HttpLoader()
{
    // The worker is joined first, so it posts nothing more. Releasing m_main then makes the weak
    // pointers in closures still queued fail to lock, and these do nothing.
    m_worker.reset();
    m_main.reset();
}

HttpLoader::LoadId HttpLoader::load(HttpRequest request, Completion done)
{
    const LoadId id = m_main->nextId++;
    auto job = std::make_unique<Worker::Job>();
    job->id = id;
    // Read before onProgress is moved into the entry on the next line.
    job->wantsProgress = bool(request.onProgress);
    m_main->entries.emplace(id, MainSide::Entry {std::move(done), std::move(request.onProgress)});
    // A moved-from function has an unspecified state. Clearing it ensures that nothing of the
    // caller's function travels to the worker thread.
    request.onProgress = nullptr;
    job->request = std::move(request);
    m_worker->submit(std::move(job));
    return id;
}

void HttpLoader::cancel(LoadId id)
{
    auto found = m_main->entries.find(id);
    if (found == m_main->entries.end())
        return;
    Completion done = std::move(found->second.done);
    // Removed at once, so progress reports and results already on their way find no entry.
    m_main->entries.erase(found);
    m_worker->drop(id);
    // Posted instead of called here, so the completion does not run inside the caller's cancel().
    // The weak pointer keeps it from running once the loader is gone.
    m_worker->post([main = std::weak_ptr<MainSide>(m_main), done = std::move(done)] {
        if (main.lock() && done)
            done(errorResult(HttpError::Cancelled, "cancelled"));
    });
}

} // namespace platform::net
