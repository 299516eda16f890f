#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dewdrop {

/// A real web server on a free port of this machine, for as long as it lives.
class LoopbackServer {
public:
    enum class Security { Plain, SelfSigned };

    explicit LoopbackServer(Security security = Security::Plain);
    ~LoopbackServer();

    std::string Url(const std::string& path = "") const;

    // What a path answers from now on. Any other gets a 404.
    void Serve(const std::string& path, std::string body);
    void Redirect(const std::string& path, std::string location);
    /// A body without an end.
    void Flood(const std::string& path);
    /// Keeps its requests waiting in silence until `Release`.
    void Hold(const std::string& path);
    void Release(const std::string& path);

    /// The paths and queries asked for so far that begin like this.
    std::vector<std::string> Requests(const std::string& prefix = "") const;

private:
    struct State;
    std::unique_ptr<State> state;
};

class Player;

/// Runs frames until the condition holds, giving the network real time. False if it never does.
bool StepUntil(Player& player, const std::function<bool()>& condition);

} // namespace dewdrop
