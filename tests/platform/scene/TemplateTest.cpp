/*
 * Checks how JSON templates become trees of objects: includes with overrides, paths between
 * objects, copies of live objects and the wording of faults. Content is given as text in place of
 * files, and the fields of a probe show what each path led to. The last test covers the JSON
 * reader and writer alone.
 */
#include "support/AppTest.h"
#include "support/Probe.h"

namespace dewdrop {
namespace {

using TemplateTest = AppTest;

TEST_F(TemplateTest, OverridesKeepTheRestAndEachPathCountsFromItsOwnFile)
{
    UseContent({{"templates/props/Box.json", R"({"components": {"Probe": {}}, "children": [
        {"name": "lid", "position": [0, 1], "components": {"Probe": {"count": 3, "other": "/"}}}]})"}});
    const auto room = Build(R"({"children": [{"name": "rug"}, {"include": "PROPS/box", "scale": 2,
        "overrides": {"lid": {"components": {"Probe": {"others": ["/rug", ".."]}}}}}]})");

    // The included root has no name and takes "Box" from its file, in the file's own spelling. The
    // "/" written in the box file means the box, while "/rug" in the override starts at the room.
    const auto lid = room->Find("Box/lid")->Get<Probe>();
    EXPECT_EQ(lid->count, 3);
    // The lid stands at 1 inside a box scaled by 2.
    EXPECT_EQ(lid->object().Position().y, 2);
    EXPECT_EQ(lid->other->Name(), "Box");
    EXPECT_THAT(lid->others, testing::ElementsAre(room->Find("rug"), room->Find("Box")));
}

TEST_F(TemplateTest, CopyPointsIntoItselfWhereTheOriginalPointedIntoItself)
{
    const auto list = Build(R"({"components": {"Probe": {"spawn": "./item"}}, "children": [
        {"name": "item", "active": false, "components": {"Probe": {"other": "icon", "others": [".."]}},
         "children": [{"name": "icon", "components": {"Probe": {}}}]}]})");
    // Set on the live object and not in the text, so the copy has to take its values from the
    // object as it is now.
    list->Find("item")->Get<Probe>()->count = 7;

    const auto copy = list->Get<Probe>()->spawn.Instantiate()->Get<Probe>();
    EXPECT_EQ(copy->count, 7);
    // The icon lies inside the copied item, so the reference moves to the copy's own icon. The
    // list lies outside it and stays the same object.
    EXPECT_EQ(copy->other, copy->Find("icon")->Get<Probe>());
    EXPECT_THAT(copy->others, testing::ElementsAre(list));
}

TEST_F(TemplateTest, EachFaultIsReportedWithItsFileAndPlace)
{
    // Each fault is spliced into the lid of a box file, and exactly one error must come of it.
    // Places in a list count from 0, so the "x" after "." is at 1.
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": {"Prob": {}})", "lid > Prob: unknown component"},
        {R"("components": {"Probe": {"cont": 1}})", "lid > Probe > cont: unknown field"},
        {R"("components": {"Probe": {"count": 1.5}})", "lid > Probe > count: expected a whole"},
        {R"("components": {"Probe": {"others": [".", "x"]}})",
         "lid > Probe > others > 1: no object"},
        {R"("components": {"Probe": {"other": ".."}})", "lid > Probe > other: the object at"},
        {R"("components": {"Probe": {"spawn": "x"}})", "lid > Probe > spawn: no template"},
        {R"("components": {"SpriteRenderer": {"sprite": "a/b/c"}})",
         "lid > SpriteRenderer > sprite"},
        {R"("components": {"Animator": {"clip": "x"}})",
         "lid > Animator > clip: nothing in clips/"},
        {R"("overrides": {"knob": {}})", "lid > knob: nothing to override"},
        {R"("include": "box")", "lid: cannot include"},
        {"\n\"scale\": ,", "parse error at line 2"}};
    for (const auto& [fault, complaint] : cases) {
        UseContent({{"templates/box.json", R"({"children": [{"name": "lid", )" + fault + "}]}"}});
        Template::Load("box").Instantiate();
        EXPECT_THAT(Take(Happening::Error),
                    testing::ElementsAre(testing::AllOf(testing::StartsWith("templates/box.json"),
                                                        testing::HasSubstr(complaint))));
    }
}

TEST(JsonTest, KeepsOrderAndShortFloatsAndRefusesEndlessNesting)
{
    EXPECT_EQ(Json(Json::Members{{"z", 0.1f}, {"a", Json()}}).Dump(), R"({"z":0.1,"a":null})");
    // A double cannot hold this number: its neighbours there are 128 apart, and it would come back
    // as 639000000000000000.
    EXPECT_EQ(Json::Parse("[638999999999999999]").value()[0].AsInteger(), 638999999999999999);
    // The brackets match, so the depth alone is the ground for refusal. A reader that calls itself
    // for each level could run out of stack here.
    EXPECT_FALSE(Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')));
}

} // namespace
} // namespace dewdrop
