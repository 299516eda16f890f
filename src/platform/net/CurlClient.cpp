/*
 * Runs GET requests on one libcurl multi handle without blocking. Get queues a Transfer and gives
 * the caller the only strong reference to its HttpRequest; Poll moves the transfers on, and Finish
 * writes the outcome and sets `done`. A Transfer holds its request weakly, so a caller who lets go
 * cancels it, and the next Poll drops the transfer. A request moves on only while Poll is called.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <list>
#include <utility>

namespace dewdrop {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr long kFirstStatusBeyondSuccess = 300;

/// One request in libcurl's hands. It never moves, because libcurl holds its address.
class Transfer {
public:
    Transfer(CURLM* multi, std::weak_ptr<HttpRequest> request, const std::string& url,
             HttpLimits limits)
        : multi(multi), request(std::move(request)), mostBytes(limits.bytes)
    {
        // libcurl would fetch what stands before a zero byte.
        Set(CURLOPT_URL, url.find('\0') == std::string::npos ? url.c_str() : "");
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
        // Can refuse an announced size before the body comes. Receive counts the bytes themselves,
        // for answers that announce none.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.bytes));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a request waits for its name look-up to end.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &Transfer::ReceiveHeader);
        Set(CURLOPT_HEADERDATA, this);
        PreferCertificateFolder();
        // Comes last, when the options are set: from here on Poll drives the handle.
        curl_multi_add_handle(multi, easy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer()
    {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    bool Is(const CURL* handle) const { return handle == easy; }
    bool IsUnwanted() const { return request.expired(); }

    /// Hands the outcome to whoever still waits for it.
    void Finish(CURLcode result)
    {
        // Emptying the weak pointer marks this transfer as unwanted, so Poll removes it whether or
        // not anyone still waited.
        const auto outcome = std::exchange(request, {}).lock();
        if (!outcome)
            return;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // An answer with status 404 is CURLE_OK to libcurl, so the status needs a check of its
        // own. The body is handed over only on success.
        if (result != CURLE_OK)
            outcome->error = curl_easy_strerror(result);
        else if (status >= kFirstStatusBeyondSuccess)
            outcome->error = "HTTP status " + std::to_string(status);
        else
            outcome->body = std::move(body);
        outcome->done = true;
    }

private:
    // curl_easy_setopt is variadic and cannot convert to what an option expects, so a value must
    // already have the right type: long, curl_off_t or a pointer. Hence 1L and the casts.
    template <class Value>
    void Set(CURLoption option, Value value)
    {
        curl_easy_setopt(easy, option, value);
    }

    /// The folder is read one certificate at a time, as needed. Reading the bundle of all of them
    /// takes several frames.
    void PreferCertificateFolder()
    {
        const char* folder = nullptr;
        if (curl_easy_getinfo(easy, CURLINFO_CAPATH, &folder) == CURLE_OK && folder)
            Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
    }

    // Taking less than is offered ends the transfer.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer)
    {
        Transfer& self = *static_cast<Transfer*>(transfer);
        if (self.body.size() + count > self.mostBytes)
            return 0;
        self.body.append(bytes, count);
        return count;
    }
    static std::size_t ReceiveHeader(char*, std::size_t, std::size_t count, void* transfer)
    {
        constexpr std::size_t kMostHeaderBytes = std::size_t{64} * 1024;
        Transfer& self = *static_cast<Transfer*>(transfer);
        // Never reset, so the 65536 bytes cover the headers of all answers along a chain of
        // redirects.
        self.headerBytes += count;
        return self.headerBytes > kMostHeaderBytes ? 0 : count;
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    std::weak_ptr<HttpRequest> request;
    std::size_t mostBytes;
    std::size_t headerBytes = 0;
    std::string body;
};

class CurlClient final : public HttpClient {
public:
    std::shared_ptr<const HttpRequest> Get(const std::string& url, HttpLimits limits) override
    {
        [[maybe_unused]] static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (!multi)
            multi.reset(curl_multi_init());
        auto request = std::make_shared<HttpRequest>();
        transfers.emplace_back(multi.get(), request, url, limits);
        return request;
    }

    void Poll() override
    {
        // An empty list may also mean that `multi` was never made.
        if (transfers.empty())
            return;
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
            for (Transfer& transfer : transfers) {
                if (message->msg == CURLMSG_DONE && transfer.Is(message->easy_handle))
                    transfer.Finish(message->data.result);
            }
        }
        // Waits until the message loop is over, since removing a handle invalidates the message
        // that belongs to it.
        transfers.remove_if(std::mem_fn(&Transfer::IsUnwanted));
    }

private:
    // Declared before `transfers` and so destroyed after them, because each Transfer still needs
    // the multi handle in its destructor.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, &curl_multi_cleanup};
    std::list<Transfer> transfers;
};

} // namespace

std::unique_ptr<HttpClient> MakeCurlClient()
{
    return std::make_unique<CurlClient>();
}

} // namespace dewdrop
