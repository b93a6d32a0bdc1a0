/*
 * Takes a request through two stages: m_transfers while curl moves it, then m_ready until its
 * callback runs. Requests refused in get go straight to m_ready, so callbacks run only from pump.
 * Each pump moves curl on, collects what has finished, arms the next pump and then reports. With a
 * runtime a zero-delay timer repeats this until nothing is pending. Callbacks may cancel requests
 * or destroy the client, so pump searches the queue afresh for each id and checks a shared alive
 * flag after each call.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace morvi::platform {

namespace {

// Where a transfer's reply goes, up to the cap.
struct BodySink {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
};

// Called by curl for each piece of the body; a return other than the size given ends the transfer.
// The body never exceeds the cap, so the subtraction cannot wrap: with a cap of 100 and 90 held, a
// piece of 10 is taken and one of 11 refused.
std::size_t o_collectBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const std::size_t bytes = size * count;
    if (bytes > sink->maxBytes - sink->body.size()) {
        sink->tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    sink->body.append(data, bytes);
    return bytes;
}

CURLM* multiOf(void* multi) { return static_cast<CURLM*>(multi); }

// The scheme in front of "://", lower-cased; empty when there is none.
std::string schemeOf(const std::string& address) {
    const std::size_t end = address.find("://");
    if (end == std::string::npos) return {};
    std::string scheme = address.substr(0, end);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

// Spaces and control bytes: an address holding them was not encoded, and a
// line break in it would end up in the request's header.
bool hasUnsafeBytes(const std::string& address) {
    return std::any_of(address.begin(), address.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c <= 0x20 || c == 0x7F;
    });
}

// Covers certificate failures and a scheme curl refuses. As get has already checked the first
// scheme, the latter is mainly for redirects. Other codes, such as a failed TLS handshake, are
// reported as Network or Timeout.
bool isSecurityFailure(CURLcode code) {
    switch (code) {
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_UNSUPPORTED_PROTOCOL:
            return true;
        default:
            return false;
    }
}

// Zero or less takes the fallback, so a request of 0 with a fallback of 10,000 gives 10,000. The
// lower bound of 1 matters because curl takes a total time-out of 0 as no limit; the upper bound
// of one day, 86,400,000 ms, fits a 32-bit long.
long clampedMs(std::int64_t requested, std::int64_t fallback) {
    const std::int64_t ms = requested > 0 ? requested : fallback;
    return static_cast<long>(std::clamp<std::int64_t>(ms, 1, 24LL * 3600 * 1000));
}

}  // namespace

// curl keeps raw pointers to this object, its sink and its error buffer, so it must stay at one
// heap address until the easy handle is cleaned up. Moving the owning unique_ptr into the map does
// not move it.
struct HttpClient::Transfer {
    RequestId id = 0;
    CURL* easy = nullptr;
    Done done;
    BodySink sink;
    char errors[CURL_ERROR_SIZE] = {};
};

HttpClient::HttpClient(Runtime* runtime, Options options) : m_runtime(runtime), m_options(options) {
    static std::once_flag once;
    // curl's global setup is per process, so further clients skip it.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    *m_alive = false;
    // The timer's callback holds this, so it must not fire after the client is gone.
    if (m_runtime && m_pumpTimer) m_runtime->clearTimeout(m_pumpTimer);
    for (auto& [id, transfer] : m_transfers) {
        // An easy handle has to leave the multi handle before it is cleaned up, and the multi
        // handle goes last.
        curl_multi_remove_handle(multiOf(m_multi), transfer->easy);
        curl_easy_cleanup(transfer->easy);
    }
    if (m_multi) curl_multi_cleanup(multiOf(m_multi));
}

// A refused request gets an id as well and can be cancelled like any other until it is reported.
HttpTransport::RequestId HttpClient::get(HttpRequest request, Done done) {
    const RequestId id = m_nextId++;
    const std::string address = request.address();
    const std::string scheme = schemeOf(address);
    // Tests url rather than the built address, which is not empty when there are query values. It
    // also comes before the scheme check, which would report a missing address as Security.
    if (request.url.empty()) {
        o_fail(id, std::move(done), HttpError::Network, "no address: the network is off");
        return id;
    }
    if (hasUnsafeBytes(address)) {
        o_fail(id, std::move(done), HttpError::Network, "malformed address");
        return id;
    }
    if (scheme != "http" && scheme != "https") {
        o_fail(id, std::move(done), HttpError::Security, "only http and https addresses are fetched");
        return id;
    }
    // Without a multi handle no transfer can run, so each request then ends in the failure below.
    CURL* easy = m_multi ? curl_easy_init() : nullptr;
    if (!easy) {
        o_fail(id, std::move(done), HttpError::Network, "no transfer could be made");
        return id;
    }

    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->easy = easy;
    transfer->done = std::move(done);
    transfer->sink.maxBytes = request.maxBytes > 0 ? request.maxBytes : m_options.maxBytes;

    // curl copies the string, so the local address may go when get returns.
    curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
    // Lets o_collectFinished get from curl's handle back to the Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &o_collectBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->sink);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errors);
    // Keeps curl from using signals for its time-outs, as those would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect never leaves https for plain http.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, scheme == "https" ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, clampedMs(request.connectTimeoutMs, m_options.connectTimeoutMs));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, clampedMs(request.totalTimeoutMs, m_options.totalTimeoutMs));
    // Refuses early when the reply announces its size; the sink checks the rest.
    // Not for headers only: the announced size of a body never sent does not count.
    if (!request.headOnly) {
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->sink.maxBytes));
    }
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "MORVI/1.0");
    if (request.headOnly) curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);

    if (curl_multi_add_handle(multiOf(m_multi), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        // The callback now lives in the transfer, as done was moved from above. The transfer never
        // reached the map, so its handle is cleaned up here.
        o_fail(id, std::move(transfer->done), HttpError::Network, "no transfer could be made");
        return id;
    }
    m_transfers.emplace(id, std::move(transfer));
    o_schedulePump();
    return id;
}

// Looks in both stages, since a finished request can still be waiting for its report. Removing the
// entry destroys the callback without running it. A request whose callback is already running is
// in neither, so cancelling it gives false.
bool HttpClient::cancel(RequestId id) {
    if (auto it = m_transfers.find(id); it != m_transfers.end()) {
        curl_multi_remove_handle(multiOf(m_multi), it->second->easy);
        curl_easy_cleanup(it->second->easy);
        m_transfers.erase(it);
        return true;
    }
    const auto ready = std::find_if(m_ready.begin(), m_ready.end(), [id](const Ready& r) { return r.id == id; });
    if (ready == m_ready.end()) return false;
    m_ready.erase(ready);
    return true;
}

void HttpClient::pump() {
    if (!m_transfers.empty()) {
        int running = 0;
        curl_multi_perform(multiOf(m_multi), &running);
        o_collectFinished();
    }
    // Armed before anything is reported, so that a throwing callback does not stall the rest.
    o_schedulePump();

    // What a callback starts is reported by a later pump.
    const std::shared_ptr<bool> alive = m_alive;
    // Notes the ids due now. If 1 and 2 are ready and the callback of 1 makes a request 3 that is
    // refused at once, this pump reports 1 and 2 and leaves 3 queued.
    std::vector<RequestId> due;
    due.reserve(m_ready.size());
    for (const Ready& ready : m_ready) due.push_back(ready.id);
    for (const RequestId id : due) {
        // A callback may have cancelled one that is still due.
        const auto it = std::find_if(m_ready.begin(), m_ready.end(), [id](const Ready& r) { return r.id == id; });
        if (it == m_ready.end()) continue;
        // Taken out before the call, because the callback may change m_ready and so invalidate the
        // iterator. This also keeps a nested pump from reporting the same request twice.
        Ready ready = std::move(*it);
        m_ready.erase(it);
        if (ready.done) ready.done(std::move(ready.result));
        // The local copy of the flag outlives the client; once it is false, no member may be
        // touched.
        if (!*alive) return;
    }
}

void HttpClient::o_fail(RequestId id, Done done, HttpError error, std::string reason) {
    HttpResult result;
    result.error = error;
    result.reason = std::move(reason);
    m_ready.push_back(Ready{id, std::move(done), std::move(result)});
    o_schedulePump();
}

void HttpClient::o_collectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multiOf(m_multi), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Both fields are read now because the message is no longer valid once the handle is
        // removed.
        CURL* easy = message->easy_handle;
        const CURLcode code = message->data.result;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);

        HttpResult result;
        // Filled in on failures too: a reply stopped at the cap may carry 200 here, so success is
        // told by error alone.
        result.status = static_cast<int>(status);
        if (code == CURLE_OK && status >= 200 && status < 300) {
            result.body = std::move(transfer->sink.body);
        } else if (code == CURLE_OK) {
            result.error = HttpError::Status;
            result.reason = "HTTP status " + std::to_string(status);
            result.body = std::move(transfer->sink.body);
        } else if (transfer->sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            // A refusal by the sink reaches us as a write error, so its flag is tested before the
            // code is sorted below. The other code is curl's own refusal by announced size.
            result.error = HttpError::TooLarge;
            result.reason = "reply larger than " + std::to_string(transfer->sink.maxBytes) + " bytes";
        } else {
            result.error = code == CURLE_OPERATION_TIMEDOUT ? HttpError::Timeout
                           : isSecurityFailure(code)        ? HttpError::Security
                                                            : HttpError::Network;
            // Copied into the result, as the buffer goes with the transfer; curl may leave it
            // empty, and then the general text for the code serves.
            result.reason = transfer->errors[0] ? transfer->errors : curl_easy_strerror(code);
        }

        const RequestId id = transfer->id;
        // Moved out before the erase below destroys the transfer. The handle is cleaned up before
        // that erase, since it points into the transfer.
        Done done = std::move(transfer->done);
        curl_multi_remove_handle(multiOf(m_multi), easy);
        curl_easy_cleanup(easy);
        m_transfers.erase(id);
        m_ready.push_back(Ready{id, std::move(done), std::move(result)});
    }
}

void HttpClient::o_schedulePump() {
    // Keeps at most one timer armed, and lets the pumping stop once nothing is pending.
    if (!m_runtime || m_pumpTimer != 0 || pending() == 0) return;
    m_pumpTimer = m_runtime->setTimeout(0, [this] {
        // Cleared first, or o_schedulePump inside pump would take the timer as still armed and the
        // transfers would stall. The client may be gone when pump returns, so nothing follows it.
        m_pumpTimer = 0;
        pump();
    });
}

}  // namespace morvi::platform
