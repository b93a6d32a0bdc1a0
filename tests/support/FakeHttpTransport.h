#pragma once
// An HTTP transport a test answers by hand: it records every request and
// hands a result to a pending one when the test says so, as a pump would.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/HttpTransport.h"

namespace morvi::testsupport {

class FakeHttpTransport : public platform::HttpTransport {
public:
    struct Call {
        RequestId id;
        platform::HttpRequest request;
        Done done;
        bool cancelled = false;
        bool finished = false;
        bool pending() const { return !cancelled && !finished; }
    };

    RequestId get(platform::HttpRequest request, Done done) override {
        const RequestId id = m_nextId++;
        calls.push_back(Call{id, std::move(request), std::move(done)});
        return id;
    }

    bool cancel(RequestId id) override {
        for (auto& call : calls) {
            if (call.id == id && call.pending()) {
                call.cancelled = true;
                return true;
            }
        }
        return false;
    }

    // false when that call is not pending.
    bool finish(std::size_t index, platform::HttpResult result) {
        if (index >= calls.size() || !calls[index].pending()) return false;
        calls[index].finished = true;
        Done done = std::move(calls[index].done);  // the callback may add calls
        if (done) done(std::move(result));
        return true;
    }
    bool finishLast(platform::HttpResult result) { return finish(calls.size() - 1, std::move(result)); }

    std::size_t pendingCount() const {
        std::size_t n = 0;
        for (const auto& call : calls) n += call.pending() ? 1 : 0;
        return n;
    }

    static platform::HttpResult ok(std::string body = {}) {
        platform::HttpResult result;
        result.status = 200;
        result.body = std::move(body);
        return result;
    }
    static platform::HttpResult failed(platform::HttpError error, std::string reason = "failed", int status = 0) {
        platform::HttpResult result;
        result.error = error;
        result.reason = std::move(reason);
        result.status = status;
        return result;
    }

    std::vector<Call> calls;

private:
    RequestId m_nextId = 1;
};

}  // namespace morvi::testsupport
