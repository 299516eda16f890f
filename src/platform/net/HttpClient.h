#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace dewdrop {

/// What a server is allowed. A request that goes beyond either fails.
struct HttpLimits {
    std::size_t bytes = std::size_t{128} * 1024;
    std::chrono::milliseconds time = std::chrono::seconds(20);
};

/// A GET on its way, and then its outcome. Letting go of it cancels it.
struct HttpRequest {
    bool Succeeded() const { return done && error.empty(); }

    bool done = false;
    std::string error; ///< Also for an answer whose status is not a success.
    std::string body;
};

/// Fetches over http and https alone, with certificates checked, and never waits.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// The request is done in a later frame at the earliest.
    virtual std::shared_ptr<const HttpRequest> Get(const std::string& url, HttpLimits limits) = 0;
    /// Moves every request on as far as it can go at once. Called by the app.
    virtual void Poll() = 0;
};

/// libcurl, which is not touched before the first request.
std::unique_ptr<HttpClient> MakeCurlClient();

} // namespace dewdrop
