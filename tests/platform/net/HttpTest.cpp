/*
 * Fetches from a server on this machine and checks the body or the error of each request. Requests
 * run beside the frames, so a test steps the player until its request is done. Limits on size and
 * time are given with each request.
 */
#include "platform/net/Http.h"

#include "platform/app/Settings.h"
#include "support/AppTest.h"
#include "support/LoopbackServer.h"

namespace dewdrop {

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

struct HttpTest : AppTest {
    // Returns a copy of the finished request. If it never finishes, the expectation fails and the
    // copy shows how far it came.
    HttpRequest Fetch(const std::string& url, HttpLimits limits = {})
    {
        const auto request = CurrentHost().Http().Get(url, limits);
        EXPECT_TRUE(StepUntil(*player, [&] { return request->done; }));
        return *request;
    }

    LoopbackServer server;
};

TEST_F(HttpTest, FetchesBytesThroughARedirect)
{
    // The length is given because the text holds a zero byte, where a C string would end.
    const std::string bytes("a\0\xFF", 3);
    server.Serve("/here", bytes);
    server.Redirect("/moved", "/here");
    EXPECT_EQ(Fetch(server.Url("/moved")).body, bytes);
}

TEST_F(HttpTest, WhatIsUnsafeOrEndlessFails)
{
    const std::string ownFile = "file:///proc/self/cmdline";
    LoopbackServer impostor(LoopbackServer::Security::SelfSigned);
    impostor.Serve("/", "trust me");
    server.Redirect("/toFile", ownFile);
    server.Redirect("/toFtp", "ftp://127.0.0.1:1/x");
    server.Redirect("/circle", "/circle");
    // One byte more than the limit of 2000 used below.
    server.Serve("/large", std::string(2001, 'x'));
    server.Serve("/fine", "fine");
    server.Flood("/flood");

    // Each reason is part of the expected error, so a request that fails for some other cause does
    // not pass.
    const std::pair<std::string, const char*> cases[] = {
        {ownFile, "Unsupported protocol"},
        {server.Url("/toFile"), "Unsupported protocol"},
        {server.Url("/toFtp"), "Unsupported protocol"},
        {server.Url("/circle"), "redirects"},
        {server.Url("/large"), "size"},
        {server.Url("/flood"), "writing"},
        {server.Url("/missing"), "404"},
        {server.Url("/fine") + '\0' + "tail", "URL"},
        {impostor.Url("/"), "certificate"},
    };
    for (const auto& [url, reason] : cases) {
        const HttpRequest outcome = Fetch(url, {.bytes = 2000});
        EXPECT_THAT(outcome.error, HasSubstr(reason)) << url;
        // Nothing that arrived before the failure may be left in the body.
        EXPECT_EQ(outcome.body, "") << url;
    }
}

TEST_F(HttpTest, SilentServerHoldsUpNeitherFramesNorOtherRequests)
{
    server.Hold("/silent");
    server.Serve("/fine", "fine");
    // With an hour to wait, this request stays open through the rest of the test.
    const auto waiting = CurrentHost().Http().Get(server.Url("/silent"), {.time = 1h});
    EXPECT_EQ(Fetch(server.Url("/fine")).body, "fine");
    EXPECT_THAT(Fetch(server.Url("/silent"), {.time = 50ms}).error, HasSubstr("Timeout"));
    EXPECT_FALSE(waiting->done);
    // If ending the app waited for the open request, the test would hang here.
    Restart();
}

TEST_F(HttpTest, HostSettingsDefaultToHttps)
{
    EXPECT_EQ(Http::Address("promoHost", "/a"), "");
    Settings::Set("promoHost", "example.com/");
    // The slash that ends the host and the one that starts the path become one.
    EXPECT_EQ(Http::Address("promoHost", "/a"), "https://example.com/a");
}

} // namespace

} // namespace dewdrop
