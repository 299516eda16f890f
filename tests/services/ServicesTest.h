#pragma once

#include "platform/app/Settings.h"
#include "support/AppTest.h"
#include "support/LoopbackServer.h"

namespace dewdrop {

/// Runs with the desktop services answering at once (false) and from another thread (true).
class ServicesTest : public AppTest, public testing::WithParamInterface<bool> {
protected:
    ServicesTest() { Prepare(); }

    void Relaunch()
    {
        Restart();
        Prepare();
    }
    void Await(const std::function<bool()>& condition)
    {
        ASSERT_TRUE(StepUntil(*player, condition));
    }
    void Tap(std::string_view name)
    {
        Await([name] { return bool(Player::Find(name)); });
        Wait(0.4f);
        player->Tap(player->PointOn(Player::Find(name)));
    }

    /// Until the services have made the callbacks that are due, and the game has heard them.
    void Settle();

private:
    static void Prepare()
    {
        Settings::Set("answerFromThread", GetParam());
        Build(R"({"components": {"Camera": {}}})");
    }
};

} // namespace dewdrop
