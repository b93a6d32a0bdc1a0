#pragma once
// HTTP GET over libcurl's multi interface, on the main thread: transfers move
// and results are handed over only in pump(), once per frame. Given a runtime,
// the client pumps itself on the runtime's frames while anything is pending;
// without one, the caller drives pump(). Addresses without a scheme are https,
// certificates are checked, only http(s) is spoken, replies are capped in size,
// and a status other than 2xx is a failure.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>

#include "platform/net/HttpTransport.h"
#include "platform/runtime/Runtime.h"

namespace morvi::platform {

class HttpClient : public HttpTransport {
public:
    struct Options {
        std::int64_t connectTimeoutMs = 10'000;
        std::int64_t totalTimeoutMs = 30'000;
        std::size_t maxBytes = std::size_t{8} * 1024 * 1024;
    };

    // The runtime, when given, must outlive the client.
    explicit HttpClient(Runtime* runtime = nullptr) : HttpClient(runtime, Options{}) {}
    HttpClient(Runtime* runtime, Options options);
    // Drops what is pending; nothing is reported any more.
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    RequestId get(HttpRequest request, Done done) override;
    bool cancel(RequestId id) override;

    // Moves the transfers on without blocking and reports the finished ones.
    // A callback may start, cancel, or destroy the client.
    void pump();
    // Requests started and not yet reported or cancelled.
    std::size_t pending() const { return m_transfers.size() + m_ready.size(); }

private:
    struct Transfer;
    struct Ready {
        RequestId id;
        Done done;
        HttpResult result;
    };

    void o_fail(RequestId id, Done done, HttpError error, std::string reason);
    void o_collectFinished();
    void o_schedulePump();

    Runtime* m_runtime;
    Options m_options;
    void* m_multi = nullptr;  // CURLM*, kept out of this header
    std::map<RequestId, std::unique_ptr<Transfer>> m_transfers;
    std::deque<Ready> m_ready;
    RequestId m_nextId = 1;
    TimerId m_pumpTimer = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace morvi::platform
