/*
 * Runs real web requests against small servers on the loopback address and checks result, status
 * code, body and the loading of libcurl. A request is made with WebRequest::Get and moves forward
 * as a World is stepped, so Fetch steps the fixture's world until the request is done. Limits sit
 * in settings shared by all requests: the fixture saves them, puts in short ones, and restores
 * them after each test. The last two tests look at the process's own memory map to see whether
 * libcurl is loaded.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "LoopbackServer.h"
#include "TlsLoopbackServer.h"
#include "engine/core/World.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequests.h"

namespace pellark::test {
namespace {

using engine::WebRequest;
using Result = WebRequest::Result;

class WebRequestTest : public ::testing::Test {
protected:
    // The settings are static, so a change would leak into later tests in the same process. The
    // short limits also let the failure tests end in under a second each.
    void SetUp() override {
        saved_ = WebRequest::settings();
        engine::WebSettings s;
        s.connectTimeoutMs = 500;
        s.totalTimeoutMs = 800;
        s.maxBodyBytes = 64 * 1024;
        // Two redirects allow three requests in all: the first one and two that follow it.
        s.maxRedirects = 2;
        WebRequest::Configure(s);
    }
    void TearDown() override { WebRequest::Configure(saved_); }

    // Steps frames until the request ends; the bound only keeps a broken build from hanging.
    std::shared_ptr<WebRequest> Fetch(const std::string& url) {
        auto request = WebRequest::Get(url);
        auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!request->isDone() && std::chrono::steady_clock::now() < give_up) {
            // The frame length passed here is only game time. The sleep gives the transfer real
            // time to proceed, so that the loop does not spin.
            world_.Step(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return request;
    }

    LoopbackServer server_;  // outlives the world, whose transfers hold its connections
    engine::World world_;
    engine::WebSettings saved_;
};

TEST_F(WebRequestTest, AnswersOfTheServerBecomeStatusCodeAndBody) {
    struct Case {
        int status;
        std::string body;
        Result result;
    } cases[] = {
        {200, "hello\nworld", Result::Success},
        {200, "", Result::Success},
        {404, "missing", Result::ProtocolError},
        {500, "broken", Result::ProtocolError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        server_.Serve("/doc", c.body, c.status);
        // The document is served as /doc but asked for with a query, so the answer must be found
        // by the path alone.
        auto r = Fetch(server_.url() + "/doc?t=1");
        ASSERT_TRUE(r->isDone());
        EXPECT_EQ(r->result(), c.result);
        EXPECT_EQ(r->responseCode(), c.status);
        // For the error statuses the text is left unchecked, so these cases fix only the result
        // and the code.
        if (c.result == Result::Success) {
            EXPECT_EQ(r->text(), c.body);
        }
    }
}

TEST_F(WebRequestTest, RedirectsAreFollowedUpToTheLimit) {
    server_.Serve("/end", "arrived");
    server_.Redirect("/one", "/end");
    auto ok = Fetch(server_.url() + "/one");
    EXPECT_EQ(ok->result(), Result::Success);
    EXPECT_EQ(ok->text(), "arrived");

    server_.Redirect("/loop", "/loop");
    auto loop = Fetch(server_.url() + "/loop");
    ASSERT_TRUE(loop->isDone());
    EXPECT_EQ(loop->result(), Result::ConnectionError);
    // A loop can only end at the limit: one first request plus two redirects makes three.
    EXPECT_LE(server_.Requests("/loop"), 3);
}

TEST_F(WebRequestTest, ARedirectMayNotTakeAnHttpsRequestToPlainHttp) {
    TlsLoopbackServer tls;
    // Starts from the fixture's settings so the short timeouts stay in force, and adds the test
    // server's certificate, without which its HTTPS addresses would not be accepted.
    engine::WebSettings s = WebRequest::settings();
    s.caBundle = tls.certificateFile();
    WebRequest::Configure(s);
    server_.Serve("/doc", "in the clear");
    tls.Serve("/doc", "sealed");
    struct Case {
        const char* path;
        std::string to;
        Result result;
        const char* body;
    } cases[] = {
        {"/same", tls.url() + "/doc", Result::Success, "sealed"},
        {"/down", server_.url() + "/doc", Result::ConnectionError, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        tls.Redirect(c.path, c.to);
        auto r = Fetch(tls.url() + c.path);
        ASSERT_TRUE(r->isDone());
        EXPECT_EQ(r->result(), c.result);
        EXPECT_EQ(r->text(), c.body);
    }
    // The failed result alone would not show that nothing went out in the clear. The count shows
    // that the plain server was not even asked.
    EXPECT_EQ(server_.Requests("/doc"), 0);
    // Plain HTTP may still be sent on to HTTPS.
    server_.Redirect("/up", tls.url() + "/doc");
    auto up = Fetch(server_.url() + "/up");
    EXPECT_EQ(up->result(), Result::Success);
    EXPECT_EQ(up->text(), "sealed");
}

TEST_F(WebRequestTest, ABodyOverTheCapIsRefusedAndOneAtTheCapKept) {
    // One byte over the limit, 65537 against 65536, so that together with the exact fit below an
    // off-by-one in the comparison shows up.
    server_.Serve("/big", std::string(64 * 1024 + 1, 'x'));
    auto big = Fetch(server_.url() + "/big");
    ASSERT_TRUE(big->isDone());
    EXPECT_EQ(big->result(), Result::ConnectionError);
    EXPECT_TRUE(big->text().empty());
    EXPECT_NE(big->error().find("larger"), std::string::npos) << big->error();

    server_.Serve("/full", std::string(64 * 1024, 'x'));
    auto full = Fetch(server_.url() + "/full");
    EXPECT_EQ(full->result(), Result::Success);
    EXPECT_EQ(full->text().size(), 64u * 1024);
}

TEST_F(WebRequestTest, SilentRefusedAndForeignAddressesEndAsConnectionErrors) {
    SilentServer silent;
    // The server does not answer, so the 800 ms total limit has to end this one.
    auto slow = Fetch(silent.url() + "/never");
    ASSERT_TRUE(slow->isDone()) << "the total timeout did not end the request";
    EXPECT_EQ(slow->result(), Result::ConnectionError);

    auto refused = Fetch("http://127.0.0.1:" + std::to_string(RefusedPort()) + "/x");
    ASSERT_TRUE(refused->isDone());
    EXPECT_EQ(refused->result(), Result::ConnectionError);

    // These are checked straight after Get, without a step: an address that is not accepted gives
    // back a request that is already finished, not a null pointer.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "", "gopher://x"}) {
        auto r = WebRequest::Get(url);
        EXPECT_TRUE(r->isDone()) << url;
        EXPECT_EQ(r->result(), Result::ConnectionError) << url;
        EXPECT_TRUE(r->text().empty()) << url;
    }
}

TEST_F(WebRequestTest, ARequestNobodyHoldsIsCancelledAndAGoneWorldLeavesItUnfinished) {
    SilentServer silent;
    auto& web = world_.GetSystem<engine::WebRequests>();
    {
        // This is the only owner on the test's side. When the scope closes, the request has no
        // holder left, and the next step has to drop it from the count.
        auto dropped = WebRequest::Get(silent.url() + "/a");
        world_.Step(1.0f / 60);
        EXPECT_EQ(web.inFlight(), 1u);
    }
    world_.Step(1.0f / 60);
    EXPECT_EQ(web.inFlight(), 0u);

    std::shared_ptr<WebRequest> orphan;
    {
        engine::World other;
        // Only `other` is stepped before it is destroyed. The pointer outside the scope keeps the
        // request object alive, so its state can still be read afterwards.
        orphan = WebRequest::Get(silent.url() + "/b");
        other.Step(1.0f / 60);
    }
    EXPECT_FALSE(orphan->isDone());
}

TEST_F(WebRequestTest, HttpsCertificatesAreChecked) {
    // A plain HTTP server cannot complete a TLS handshake: the request must fail, not fall back.
    std::string url = server_.url();
    // Swaps the first four characters, "http", for "https" and keeps host and port, so the TLS
    // handshake reaches the plain server.
    url.replace(0, 4, "https");
    server_.Serve("/doc", "plain");
    auto r = Fetch(url + "/doc");
    ASSERT_TRUE(r->isDone());
    EXPECT_EQ(r->result(), Result::ConnectionError);
}

// The sanitizer build keeps every library loaded until exit (scripts/sanitize/keep-libraries.c).
#ifdef __SANITIZE_ADDRESS__
constexpr bool kLibrariesStayLoaded = true;
#else
constexpr bool kLibrariesStayLoaded = false;
#endif

// On Linux each mapping backed by a file is listed with its path, so a loaded library shows up by
// name. If the list cannot be opened, the answer is false.
bool LibcurlMapped() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libcurl") != std::string::npos) return true;
    return false;
}

// libcurl is held only while transfers run and a moment after: then it is unloaded, and the next
// request loads it again and is answered as the first was.
TEST_F(WebRequestTest, LibcurlIsLetGoWhenIdleAndLoadedAgainForTheNextRequest) {
    // Each test runs in a process of its own under ctest; run together, an earlier cut-off transfer
    // has kept the library for good.
    if (LibcurlMapped()) GTEST_SKIP() << "libcurl was kept loaded by an earlier test in this process";
    engine::WebSettings s = WebRequest::settings();
    s.idleUnloadMs = 20;
    WebRequest::Configure(s);
    for (const char* body : {"first", "second"}) {
        SCOPED_TRACE(body);
        server_.Serve("/doc", body);
        auto r = Fetch(server_.url() + "/doc");
        ASSERT_EQ(r->result(), Result::Success);
        EXPECT_EQ(r->text(), body);
        // Both requests still run in this build; only the wait for the unload is left out.
        if (kLibrariesStayLoaded) continue;
        auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // No world is stepped while waiting, so the unload has to come about without frames. The
        // wait is far longer than the 20 ms idle time to allow for a busy machine.
        while (LibcurlMapped() && std::chrono::steady_clock::now() < give_up)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_FALSE(LibcurlMapped());
    }
}

// A transfer cut off before its end may leave curl's name lookup running inside the library: from
// then on libcurl stays loaded, and requests go on as before.
TEST_F(WebRequestTest, ACancelledTransferKeepsLibcurlLoaded) {
    engine::WebSettings s = WebRequest::settings();
    s.idleUnloadMs = 20;
    WebRequest::Configure(s);
    SilentServer silent;
    auto& web = world_.GetSystem<engine::WebRequests>();
    {
        auto dropped = WebRequest::Get(silent.url() + "/a");
        world_.Step(1.0f / 60);
        // Gives the transfer time to get under way, yet stays well below the 800 ms limit, so it
        // is the drop that ends it and not the timeout.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    world_.Step(1.0f / 60);
    EXPECT_EQ(web.inFlight(), 0u);
    // Fifteen times the idle time: a library that was going to be unloaded would be gone by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(LibcurlMapped());
    server_.Serve("/doc", "after");
    auto r = Fetch(server_.url() + "/doc");
    ASSERT_EQ(r->result(), Result::Success);
    EXPECT_EQ(r->text(), "after");
    // A later transfer that ends normally must not bring the unloading back.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(LibcurlMapped());
}

}  // namespace
}  // namespace pellark::test
