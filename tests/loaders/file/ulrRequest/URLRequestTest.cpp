/*
 * Drives URLRequestGet and URLLoadData against a fake transport, so a test decides when and how a
 * request ends and no network is touched. A call to _get or _load becomes a record in
 * transport.calls; finish or finishLast then hands back a result, which the request object turns
 * into a signal or into silence, and Heard writes down what fired. One request object keeps one
 * request in flight: a newer call, or the object's destruction, cancels the older one. URLLoadData
 * draws its random numbers from a HeadlessRuntime, which makes its query predictable here.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "loaders/file/ulrRequest/URLLoadData.h"
#include "loaders/file/ulrRequest/URLRequestGet.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "support/FakeHttpTransport.h"

namespace morvi::loaders {
namespace {

using platform::HttpError;
using testsupport::FakeHttpTransport;

// What a request object fired, as text: "ok:<body>" or "failed".
struct Heard {
    // Both lambdas keep this, so a Heard must stay at its address and exist for as long as the
    // request can still fire.
    explicit Heard(URLTextRequest& request) {
        request.SIGNAL_SUCCESS.add([this](const std::string& body) { log.push_back("ok:" + body); });
        request.SIGNAL_FAILED.add([this] { log.push_back("failed"); });
    }
    std::vector<std::string> log;
};

TEST(URLRequestGet, JoinsUrlAndQueryUnchanged) {
    FakeHttpTransport transport;
    URLRequestGet request(transport);
    request._get("https://coupons.example/check", "");
    request._get("https://coupons.example/check", "code=A%20B&x=1");
    request._get("coupons.example/check", "a b");  // the caller's to encode; the client refuses it
    ASSERT_EQ(transport.calls.size(), 3u);
    EXPECT_EQ(transport.calls[0].request.url, "https://coupons.example/check?");
    EXPECT_EQ(transport.calls[1].request.url, "https://coupons.example/check?code=A%20B&x=1");
    EXPECT_EQ(transport.calls[2].request.url, "coupons.example/check?a b");
    // The query already travels inside url; a filled query field as well would state it twice.
    for (const auto& call : transport.calls) EXPECT_TRUE(call.request.query.empty());
}

TEST(URLRequestGet, ResultsBecomeSignalsAndSecurityRefusalsFireNothing) {
    struct Case {
        platform::HttpResult result;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {FakeHttpTransport::ok("{\"news\":[]}"), {"ok:{\"news\":[]}"}},
        {FakeHttpTransport::ok(""), {"ok:"}},
        {FakeHttpTransport::failed(HttpError::Network, "refused"), {"failed"}},
        {FakeHttpTransport::failed(HttpError::Timeout, "slow"), {"failed"}},
        {FakeHttpTransport::failed(HttpError::Status, "HTTP status 404", 404), {"failed"}},
        {FakeHttpTransport::failed(HttpError::TooLarge, "big"), {"failed"}},
        {FakeHttpTransport::failed(HttpError::Security, "untrusted certificate"), {}},
    };
    for (const auto& c : cases) {
        FakeHttpTransport transport;
        URLRequestGet request(transport);
        Heard heard(request);
        request._get("https://a.example/", "q");
        // Starting a request must not fire a signal by itself; the result comes later, through
        // finishLast.
        EXPECT_TRUE(heard.log.empty());
        transport.finishLast(c.result);
        EXPECT_EQ(heard.log, c.heard) << c.result.reason;
    }
}

TEST(URLRequestGet, ANewRequestSilencesTheOneInFlight) {
    FakeHttpTransport transport;
    URLRequestGet request(transport);
    Heard heard(request);
    request._get("https://a.example/", "first");
    request._get("https://a.example/", "second");
    EXPECT_TRUE(transport.calls[0].cancelled);
    // The first call was cancelled by the second, so finish reports false and its body must not
    // reach the log.
    EXPECT_FALSE(transport.finish(0, FakeHttpTransport::ok("first")));
    transport.finish(1, FakeHttpTransport::ok("second"));
    EXPECT_EQ(heard.log, std::vector<std::string>{"ok:second"});

    // A listener may start the next request from the signal.
    request.SIGNAL_SUCCESS.add([&](const std::string& body) {
        if (body == "go on") request._get("https://a.example/", "third");
    });
    transport.calls.clear();
    request._get("https://a.example/", "again");
    // Finishing "again" runs the listener, which starts "third" while the signal is still being
    // fired. One pending call afterwards shows that the request object did not drop or cancel the
    // new request while cleaning up the finished one.
    transport.finishLast(FakeHttpTransport::ok("go on"));
    EXPECT_EQ(transport.pendingCount(), 1u);
    EXPECT_EQ(transport.calls.back().request.url, "https://a.example/?third");
}

TEST(URLRequestGet, DestroyingTheObjectCancelsItsRequest) {
    FakeHttpTransport transport;
    auto request = std::make_unique<URLRequestGet>(transport);
    request->_get("https://a.example/", "");
    request.reset();
    EXPECT_TRUE(transport.calls[0].cancelled);
}

TEST(URLLoadData, QueryIsTheProductOfTwoFreshRandomNumbers) {
    platform::HeadlessRuntime runtime;
    // Taken in pairs, one pair for each load: 0.5 * 0.25 = 0.125, 0.1 * 0.0 = 0 and 0.999 * 0.5 =
    // 0.4995. Six draws serve exactly three loads; a seventh would read past the end.
    std::vector<double> draws{0.5, 0.25, 0.1, 0.0, 0.999, 0.5};
    std::size_t next = 0;
    runtime.setRandomSource([&] { return draws[next++]; });
    FakeHttpTransport transport;
    URLLoadData load(transport, runtime);
    Heard heard(load);
    load._load("https://news.example/feed.json");
    load._load("https://news.example/feed.json");
    load._load("https://news.example/feed.json");
    ASSERT_EQ(transport.calls.size(), 3u);
    EXPECT_EQ(transport.calls[0].request.url, "https://news.example/feed.json?0.125");
    EXPECT_EQ(transport.calls[1].request.url, "https://news.example/feed.json?0");
    EXPECT_EQ(transport.calls[2].request.url, "https://news.example/feed.json?0.4995");
    // Only the last of three quick calls is heard.
    EXPECT_EQ(transport.pendingCount(), 1u);
    transport.finishLast(FakeHttpTransport::ok("news"));
    EXPECT_EQ(heard.log, std::vector<std::string>{"ok:news"});
}

TEST(URLLoadData, DecimalTextHasNoExponent) {
    // A null text means that just the absence of an exponent is checked, as for 5e-324, whose
    // digits are not spelled out here.
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"}, {0.125, "0.125"}, {1e-7, "0.0000001"}, {0.1 * 0.3, "0.03"}, {5e-324, nullptr},
    };
    for (const auto& [value, text] : cases) {
        const std::string got = URLLoadData::decimalText(value);
        EXPECT_EQ(got.find_first_of("eE+"), std::string::npos) << got;
        if (text) {
            EXPECT_EQ(got, text);
        }
    }
}

}  // namespace
}  // namespace morvi::loaders
