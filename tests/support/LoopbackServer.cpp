#include "support/LoopbackServer.h"

#include "playtest/Player.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace dewdrop {

namespace {

using namespace std::chrono_literals;

constexpr const char* kLoopback = "127.0.0.1";

std::unique_ptr<httplib::Server> MakeSelfSignedServer()
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"),
                                                                  &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(kLoopback), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

} // namespace

struct LoopbackServer::State {
    struct Page {
        std::function<void(httplib::Response&)> answer = [](auto& response) {
            response.status = 404;
        };
        bool held = false;
    };

    void Answer(const httplib::Request& request, httplib::Response& response)
    {
        std::unique_lock lock(mutex);
        requests.push_back(request.target);
        changed.wait(lock, [&] { return closing || !pages[request.path].held; });
        pages[request.path].answer(response);
    }

    void Change(const std::function<void()>& change)
    {
        const std::scoped_lock lock(mutex);
        change();
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Page> pages;
    std::vector<std::string> requests;
    bool closing = false;

    std::string origin;
    std::unique_ptr<httplib::Server> server;
    std::jthread listener;
};

LoopbackServer::LoopbackServer(Security security) : state(std::make_unique<State>())
{
    const bool plain = security == Security::Plain;
    state->server = plain ? std::make_unique<httplib::Server>() : MakeSelfSignedServer();
    state->server->set_keep_alive_max_count(1);
    state->server->Get(".*", std::bind_front(&State::Answer, state.get()));
    state->origin = fmt::format("{}://{}:{}", plain ? "http" : "https", kLoopback,
                                state->server->bind_to_any_port(kLoopback));
    state->listener = std::jthread([this] { state->server->listen_after_bind(); });
    while (!state->server->is_running())
        std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer()
{
    state->Change([this] { state->closing = true; });
    state->server->stop();
    state->listener.join();
}

std::string LoopbackServer::Url(const std::string& path) const
{
    return state->origin + path;
}

void LoopbackServer::Serve(const std::string& path, std::string body)
{
    state->Change([&] {
        state->pages[path].answer = [body = std::move(body)](httplib::Response& response) {
            response.set_content(body, "application/octet-stream");
        };
    });
}

void LoopbackServer::Redirect(const std::string& path, std::string location)
{
    state->Change([&] {
        state->pages[path].answer = [location = std::move(location)](httplib::Response& response) {
            response.set_redirect(location);
        };
    });
}

void LoopbackServer::Flood(const std::string& path)
{
    const auto pour = [](std::size_t, httplib::DataSink& sink) {
        const std::string chunk(4096, 'x');
        return sink.write(chunk.data(), chunk.size());
    };
    state->Change([&] {
        state->pages[path].answer = [pour](httplib::Response& response) {
            response.set_chunked_content_provider("application/octet-stream", pour);
        };
    });
}

void LoopbackServer::Hold(const std::string& path)
{
    state->Change([&] { state->pages[path].held = true; });
}

void LoopbackServer::Release(const std::string& path)
{
    state->Change([&] { state->pages[path].held = false; });
}

std::vector<std::string> LoopbackServer::Requests(const std::string& prefix) const
{
    const std::scoped_lock lock(state->mutex);
    std::vector<std::string> matches = state->requests;
    std::erase_if(matches, [&](const std::string& target) { return !target.starts_with(prefix); });
    return matches;
}

bool StepUntil(Player& player, const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
        player.Step();
    }
    return true;
}

} // namespace dewdrop
