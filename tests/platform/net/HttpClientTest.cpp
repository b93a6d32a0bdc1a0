/*
 * Runs the HTTP client against a small server in the same process, whose replies are chosen by the
 * path asked for. A request is started with get, and its callback runs later from pump, which the
 * fixture calls in a loop and a client given a runtime calls on its frames. The tests cover the
 * results of good and failed requests, the address and query encoding, the size cap, and callbacks
 * that cancel, start requests or destroy the client.
 */
#include "platform/net/HttpClient.h"

#include <chrono>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "platform/runtime/HeadlessRuntime.h"
#include "support/LocalHttpServer.h"

namespace morvi::platform {
namespace {

using testsupport::LocalHttpServer;

// The reply's fields are status, body, whether to stay silent, and whether to announce the length.
// A path not listed gets 200, so a test that needs a failure must use one of the listed paths.
LocalHttpServer::Reply routes(const std::string&, const std::string& target) {
    if (target == "/hello") return {200, "hello there"};
    if (target == "/created") return {201, "made"};
    if (target == "/missing") return {404, "no such page"};
    if (target == "/broken") return {500, "oops"};
    if (target == "/silent") return {200, "", true};
    if (target.rfind("/size/", 0) == 0) {
        // /size/<n>[/stream]: n bytes, streamed without a length when asked.
        const std::size_t n = std::stoul(target.substr(6));
        return {200, std::string(n, 'x'), false, target.find("/stream") == std::string::npos};
    }
    return {200, "echo"};
}

// Each test gets a new fixture, hence a server with an empty request list and a client with
// nothing pending.
class HttpClientTest : public ::testing::Test {
protected:
    // Pumps until the request reported or a few seconds ran out.
    std::optional<HttpResult> fetch(HttpRequest request) {
        std::optional<HttpResult> got;
        client.get(std::move(request), [&](HttpResult r) { got = std::move(r); });
        // The pump serves the whole client, so other requests still pending may report during this
        // wait too.
        pumpUntil([&] { return got.has_value(); });
        return got;
    }
    template <class Done>
    void pumpUntil(Done done) {
        // The limit turns a reply that does not come into a failed check instead of a hang.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < end) {
            client.pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    static HttpRequest request(std::string url) {
        HttpRequest r;
        r.url = std::move(url);
        return r;
    }

    // Members are destroyed in reverse order, so the client goes first, while its server still
    // exists.
    LocalHttpServer server{routes};
    HttpClient client;
};

TEST_F(HttpClientTest, A2xxReplyIsTheBodyAndArrivesOnlyFromThePump) {
    bool called = false;
    client.get(request(server.url("/hello")), [&](HttpResult) { called = true; });
    EXPECT_FALSE(called);
    // A request counts as pending from get until its callback is due, even before the first pump.
    EXPECT_EQ(client.pending(), 1u);

    const auto result = fetch(request(server.url("/created")));
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ok()) << result->reason;
    EXPECT_EQ(result->status, 201);
    EXPECT_EQ(result->body, "made");
    // The fetch above may already have delivered this reply; then the condition holds and no
    // further pump is made.
    pumpUntil([&] { return called; });
    EXPECT_TRUE(called);
    EXPECT_EQ(client.pending(), 0u);
}

TEST_F(HttpClientTest, FailuresCarryTheirKindAndAReason) {
    // Nothing listens on this port, so the connection is refused at once and no status is ever
    // received.
    const std::string refused = "http://127.0.0.1:" + std::to_string(LocalHttpServer::unusedPort()) + "/x";
    struct Case {
        std::string url;
        HttpError error;
        int status;
        std::string body;  // a reply that came whole keeps its body, error page or not
    };
    const Case cases[] = {
        {server.url("/missing"), HttpError::Status, 404, "no such page"},
        {server.url("/broken"), HttpError::Status, 500, "oops"},
        {server.url("/silent"), HttpError::Timeout, 0, ""},
        {refused, HttpError::Network, 0, ""},
    };
    for (const auto& c : cases) {
        HttpRequest r = request(c.url);
        // Only the silent page has to wait this long; it keeps the timeout case short.
        r.totalTimeoutMs = 300;
        const auto result = fetch(r);
        ASSERT_TRUE(result) << c.url;
        EXPECT_EQ(result->error, c.error) << c.url << ": " << result->reason;
        EXPECT_EQ(result->status, c.status) << c.url;
        EXPECT_EQ(result->body, c.body) << c.url;
        EXPECT_FALSE(result->reason.empty()) << c.url;
    }
}

TEST_F(HttpClientTest, AddressesThatAreNotFetchedFailWithoutReachingTheServer) {
    struct Case {
        std::string url;
        HttpError error;
    };
    // A scheme that is not allowed is a Security failure, while an empty or malformed address is a
    // Network one. A raw space or line break would change the request line or add a header if it
    // were sent as it stands.
    const Case cases[] = {
        {"", HttpError::Network},  // the network is off
        {"ftp://127.0.0.1:" + std::to_string(server.port()) + "/x", HttpError::Security},
        {"file:///etc/passwd", HttpError::Security},
        {server.url("/a b"), HttpError::Network},
        {server.url("/a\r\nX-Injected: 1"), HttpError::Network},
    };
    for (const auto& c : cases) {
        std::optional<HttpResult> got;
        client.get(request(c.url), [&](HttpResult r) { got = std::move(r); });
        // Even a failure known at once waits for the pump, so a caller's callback never runs
        // before get has returned.
        EXPECT_FALSE(got) << "reported inside get: " << c.url;
        // One pump is enough, as these failures need no network traffic.
        client.pump();
        ASSERT_TRUE(got) << c.url;
        EXPECT_EQ(got->error, c.error) << c.url;
        EXPECT_FALSE(got->reason.empty());
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpClientTest, QueryValuesArriveEncoded) {
    HttpRequest r = request(server.url("/q"));
    // A space becomes %20 and a plus %2B, so the two stay distinct. The two UTF-8 bytes of the
    // accented letter are encoded one by one, and an empty value keeps its equals sign.
    r.query = {{"name", "a b&c=d/\xC3\xA9"}, {"x y", "1+2"}, {"empty", ""}};
    ASSERT_TRUE(fetch(r));
    // The address already has a query, so further pairs are joined with an ampersand instead of a
    // second question mark.
    r.url = server.url("/q?fixed=1");
    r.query = {{"k", "?#"}};
    ASSERT_TRUE(fetch(r));
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"GET /q?name=a%20b%26c%3Dd%2F%C3%A9&x%20y=1%2B2&empty=",
                                                            "GET /q?fixed=1&k=%3F%23"}));
}

TEST_F(HttpClientTest, RepliesPastTheSizeCapFail) {
    struct Case {
        const char* target;
        std::size_t cap;
        bool ok;
    };
    // The cap is inclusive: 1000 bytes pass and 1001 fail. A streamed reply announces no length,
    // so the excess shows only as the bytes are counted on arrival.
    const Case cases[] = {
        {"/size/1000", 1000, true},         {"/size/1001", 1000, false},
        {"/size/1000/stream", 1000, true},  {"/size/1001/stream", 1000, false},
        {"/size/300000/stream", 1000, false},
    };
    for (const auto& c : cases) {
        HttpRequest r = request(server.url(c.target));
        r.maxBytes = c.cap;
        const auto result = fetch(r);
        ASSERT_TRUE(result) << c.target;
        EXPECT_EQ(result->ok(), c.ok) << c.target << ": " << result->reason;
        if (c.ok) {
            EXPECT_EQ(result->body.size(), 1000u);
        } else {
            EXPECT_EQ(result->error, HttpError::TooLarge) << c.target;
        }
    }
}

TEST_F(HttpClientTest, HeadOnlyAsksForTheHeaders) {
    HttpRequest r = request(server.url("/hello"));
    r.headOnly = true;
    const auto result = fetch(r);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ok()) << result->reason;
    EXPECT_TRUE(result->body.empty());
    // A page larger than the cap still answers a probe.
    r.url = server.url("/size/5000");
    // The headers announce 5000 bytes, but no body follows a HEAD request, so the cap of 1000 must
    // not be applied to the announced length.
    r.maxBytes = 1000;
    const auto large = fetch(r);
    ASSERT_TRUE(large);
    EXPECT_TRUE(large->ok()) << large->reason;
    r.url = server.url("/missing");
    const auto missing = fetch(r);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"HEAD /hello", "HEAD /size/5000", "HEAD /missing"}));
}

TEST_F(HttpClientTest, CancelledRequestsReportNothing) {
    int reports = 0;
    const auto first = client.get(request(server.url("/hello")), [&](HttpResult) { ++reports; });
    // Its failure is settled already but not yet reported, so it can still be cancelled.
    const auto offline = client.get(request(""), [&](HttpResult) { ++reports; });
    EXPECT_TRUE(client.cancel(first));
    EXPECT_TRUE(client.cancel(offline));
    // Cancel returns true only when it took a pending request away; a repeated or unknown id gives
    // false.
    EXPECT_FALSE(client.cancel(first));
    EXPECT_FALSE(client.cancel(12345));
    EXPECT_EQ(client.pending(), 0u);

    // One callback cancels the other while both are due in the same pump.
    HttpTransport::RequestId second = 0;
    client.get(request(""), [&](HttpResult) {
        ++reports;
        client.cancel(second);
    });
    second = client.get(request(""), [&](HttpResult) { ++reports; });
    client.pump();
    // A second pump shows that the cancelled report was dropped and not merely put off.
    client.pump();
    EXPECT_EQ(reports, 1);
}

TEST_F(HttpClientTest, ACallbackMayStartAnotherOrDestroyTheClient) {
    auto owned = std::make_unique<HttpClient>();
    bool chained = false;
    owned->get(request(""), [&](HttpResult) {
        // Leaving this request for the next pump keeps a callback that restarts itself from
        // holding one pump forever.
        owned->get(request(""), [&](HttpResult) { chained = true; });
    });
    owned->pump();
    EXPECT_FALSE(chained) << "a request started by a callback waits for the next pump";
    owned->pump();
    EXPECT_TRUE(chained);

    int reports = 0;
    owned->get(request(""), [&](HttpResult) {
        ++reports;
        // The client is destroyed inside its own pump, which must then return without touching its
        // members or running the callback queued behind this one.
        owned.reset();
    });
    owned->get(request(""), [&](HttpResult) { ++reports; });
    owned->pump();
    EXPECT_EQ(reports, 1);
}

TEST(HttpClientRuntime, PumpsItselfOnTheRuntimesFrames) {
    LocalHttpServer server{routes};
    HeadlessRuntime runtime;
    // The client is declared after the runtime it points to, so it is destroyed first. From here
    // on the test only steps the runtime and does not call pump.
    HttpClient client(&runtime);
    std::optional<HttpResult> got;
    HttpRequest r;
    r.url = server.url("/hello");
    client.get(r, [&](HttpResult result) { got = std::move(result); });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!got && std::chrono::steady_clock::now() < end) {
        runtime.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(got);
    EXPECT_EQ(got->body, "hello there");

    // Nothing pending: no pump is left scheduled, and a failure comes on the next frame.
    got.reset();
    r.url = "";
    // The queue had run empty, so this get has to schedule the pump anew; if it did not, the step
    // below would deliver nothing.
    client.get(r, [&](HttpResult result) { got = std::move(result); });
    EXPECT_FALSE(got);
    runtime.step();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->error, HttpError::Network);
}

TEST(HttpRequestAddress, SchemeDefaultAndQueryJoin) {
    struct Case {
        std::string url;
        std::vector<std::pair<std::string, std::string>> query;
        std::string address;
    };
    // An address without a scheme gets https, but an empty one stays empty, which is what get
    // reports as a Network failure. The marks ~-._ need no encoding in a query.
    const Case cases[] = {
        {"example.org/news", {}, "https://example.org/news"},
        {"http://example.org/a", {{"k", "v"}}, "http://example.org/a?k=v"},
        {"https://example.org/a?x=1", {{"k", "~-._"}}, "https://example.org/a?x=1&k=~-._"},
        {"", {}, ""},
    };
    for (const auto& c : cases) {
        HttpRequest r;
        r.url = c.url;
        r.query = c.query;
        EXPECT_EQ(r.address(), c.address) << c.url;
    }
    // The explicit length of 4 keeps the leading zero byte, which would otherwise end the string.
    // The byte 0xFF must be read as unsigned to come out as two hex digits.
    EXPECT_EQ(HttpRequest::percentEncode(std::string("\0\x7F\xFF%", 4)), "%00%7F%FF%25");
}

}  // namespace
}  // namespace morvi::platform
