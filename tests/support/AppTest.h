#pragma once

#include "playtest/Player.h"

#include <gmock/gmock.h>

namespace dewdrop {

/// A running app with the real content, an empty scene and a data folder of its own. The test
/// fails if the engine reports an error that the test has not taken.
class AppTest : public testing::Test {
protected:
    AppTest();
    ~AppTest() override;

    /// Quits the app and starts another with the same folders and `options`, a second later.
    void Restart();
    /// Restarts with a content folder of the test's own that holds just these files: (path, text).
    void UseContent(const std::vector<std::pair<std::string, std::string>>& files);
    /// Builds a template written in place, which may use whatever the content folder holds.
    static Ref<Object> Build(std::string_view json, Ref<Object> parent = {});

    void Step(int frames = 1) { player->Step(frames); }
    void Wait(float seconds) { player->Wait(seconds); }
    std::vector<std::string> Take(Happening kind) { return player->GetHost().Take(kind); }

    std::filesystem::path folder; ///< Scratch space, deleted with the test.
    ScriptedHost::Options options;
    std::optional<Player> player;

private:
    void Quit();
};

} // namespace dewdrop
