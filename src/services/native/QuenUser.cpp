/*
 * Offers the account library as plain functions over one shared client. DoInit has to come first:
 * until a client exists, the functions that go through Client throw a JavaError.
 * ShowPrivacyAtFirst checks for the client itself and so also works without one.
 */
#include "services/native/QuenUser.h"

#include "services/native/QuenUserClient.h"

namespace dewdrop::QuenUser {
namespace {

struct State {
    bool inited = false;
    std::unique_ptr<IQuenUserClient> client;
};

IQuenUserClient& Client()
{
    const auto& client = Service<State>().client;
    if (!client)
        throw JavaError("the account library has not been started");
    return *client;
}

} // namespace

void DoInit()
{
    State& state = Service<State>();
    // The flag is set before the client is made. If making it throws, the client stays null and a
    // later DoInit does not try again.
    if (!std::exchange(state.inited, true))
        state.client = std::make_unique<QuenUserClient>();
}

void ShowUC()
{
    Client().ShowUC();
}

void ShowPrivacy()
{
    Client().ShowPrivacy();
}

void ShowProtocol()
{
    Client().ShowProtocol();
}

void ShowParentVerify(const CallBack<>& callback)
{
    Client().ShowParentVerify(callback);
}

void ShowPrivacyAtFirst(const CallBack<>& callback)
{
    // Start-up waits for this, and must not wait for ever on a library that did not start.
    if (Service<State>().client)
        Client().ShowPrivacyAtFirst(callback);
    else
        callback();
}

bool IsLogined()
{
    return Client().IsLogined();
}

void ShowFirstParentSetting()
{
    Client().ShowFirstParentSetting();
}

void LogEvent(const std::string& name)
{
    Client().LogEvent(name);
}

void LogEvent(const std::string& name, const std::string& propertyName, const Property& value)
{
    Client().LogEvent(name, propertyName, value);
}

} // namespace dewdrop::QuenUser
