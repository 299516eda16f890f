#include "playtest/Commands.h"

#include "support/AppTest.h"

namespace dewdrop {
namespace {

using CommandsTest = AppTest;

TEST_F(CommandsTest, FindGivesActiveObjectsInScreenshotPixels)
{
    Build(R"({"name": "room", "components": {"Camera": {}}, "children": [
        {"name": "toy", "position": [1, 2, 3], "components": {"BoxCollider": {"size": [2, 1]}}},
        {"name": "toy", "active": false}]})");
    const Json found = RunCommand(*player, "find BoxCollider")["objects"];
    ASSERT_EQ(found.Items().size(), 1u);
    EXPECT_EQ(found.Dump(), RunCommand(*player, "find toy")["objects"].Dump());
    EXPECT_EQ(found[0]["path"].AsText(), "room/toy");
    const float edges[] = {960, 290, 1160, 390};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(found[0]["rect"][i].AsFloat(), edges[i], 0.1f);
}

TEST_F(CommandsTest, BadCommandGetsAnErrorAndRunsNoFrame)
{
    for (const char* line : {"", "jump", "step", "step -1", "step 1.5", "down 0 1", "down 0 nan 1",
                             "tap nothing", "shot /no/such/folder.png"})
        EXPECT_TRUE(RunCommand(*player, line).Has("error")) << line;
    EXPECT_EQ(FrameCount(), 0);
}

} // namespace
} // namespace dewdrop
