// Every request the stand-in server received, kept in memory for tests in
// the same process and written as one JSON line each to the record file:
//
//   {"seq":1,"time":12,"path":"/gateway","processCode":1050,"target":"mainProcess.mainProcessMsg",
//    "response":"/1","envelope":{...}}
//   {"seq":2,"time":15,"path":"/GameConfig.xml","status":200}
//
// The file never holds a password or session key in clear ("***").
#pragma once

#include "platform/core/Value.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

struct RecordedRequest {
    uint64_t seq = 0;
    // Milliseconds since the server started.
    int64_t timeMs = 0;
    std::string method {}; // "GET", "POST"
    std::string path {};
    // Gateway calls: the decoded call.
    std::optional<uint32_t> processCode {};
    std::string target {};
    std::string responseUri {};
    platform::Value envelope {};
    // Account-service posts: the form fields, in order.
    platform::Value form {};
    // Static files: the HTTP status given.
    int status = 0;
    // Set when the call was not the one expected next.
    std::string unexpected {};
    // Set when the server could not answer as asked (unreadable packet, no reply).
    std::string problem {};

    // The record file's line (secrets masked).
    std::string toJsonLine() const;
};

class RequestLog {
public:
    // An empty FILE keeps the records in memory only.
    explicit RequestLog(std::filesystem::path file = {});
    RequestLog(const RequestLog&) = delete;
    RequestLog& operator=(const RequestLog&) = delete;

    // False when the record file cannot be opened.
    bool open(std::string& error);
    // Stamps seq and time, keeps the record and writes its line.
    void add(RecordedRequest request);

    std::vector<RecordedRequest> all() const;
    std::vector<RecordedRequest> gatewayCalls() const;
    // Waits until DONE holds over the records, or LIMIT passes (real time:
    // the requests come over real sockets). True when it held.
    bool waitFor(const std::function<bool(const std::vector<RecordedRequest>&)>& done,
        std::chrono::milliseconds limit) const;

private:
    std::filesystem::path m_path;
    std::ofstream m_file;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_added;
    std::vector<RecordedRequest> m_records;
};

// JSON text of a value: undefined and non-finite numbers as null, dates as
// their milliseconds, XML as its text. With MASK_SECRETS the members named
// as a password or session key (any case, with or without "_" or "-":
// password, repassword, passwd, pwd, sessionKey ...) read "***". Nesting
// past 64 reads null.
std::string valueToJson(const platform::Value& value, bool maskSecrets = false);

} // namespace devserver
