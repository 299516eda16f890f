/*
 * Builds small display components from JSON and checks the numbers that they produce: camera
 * sizes, glyph offsets, which children are switched on and where particles are. The camera cases
 * resize the host before building, so the component meets the screen it is to fit; the timed ones
 * let the app run and look at the result between waits.
 */
#include "foundation/display/ParMove.h"
#include "foundation/display/TextSpacing.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "support/AppTest.h"

namespace dewdrop {

namespace {

using DisplayTest = AppTest;

TEST_F(DisplayTest, CameraWidensOnlyForNarrowScreens)
{
    // At 1440 by 1080 the size grows from 5.4 to 7.2, so that half the width is 7.2 * 4 / 3 = 9.6.
    // At 2160 the screen is wide enough and 5.4 stays.
    for (const auto& [width, size] : {std::pair(1440, 7.2f), std::pair(2160, 5.4f)}) {
        player->GetHost().Resize({width, 1080});
        const auto camera =
            Build(R"({"components": {"Camera": {}, "CamMatchWidth": {"isExpand": true}}})");
        EXPECT_FLOAT_EQ(camera->Get<Camera>()->orthographicSize, size);
    }
}

TEST_F(DisplayTest, FittedCameraShowsTheDesignsWidthOnAnyScreen)
{
    // Here the width is fixed in both directions. At 2520 the height shrinks to suit, to a half of
    // about 4.1, whatever size the camera was given.
    for (const int width : {1440, 2520}) {
        player->GetHost().Resize({width, 1080});
        const auto camera =
            Build(R"({"components": {"Camera": {"orthographicSize": 10.8}, "CameraUtil": {}}})");
        EXPECT_NEAR(camera->Get<Camera>()->HalfSize().x, 9.6f, 0.001f);
    }
}

TEST_F(DisplayTest, EnglishHintsShowOnlyWhenEachHasItsPair)
{
    for (const bool paired : {false, true}) {
        // In the unpaired round one English entry faces two Chinese ones. The lists then don't
        // match in length, and the children keep the state they were built with.
        const Ref<Object> hints = Build(fmt::format(
            R"({{"components": {{"SetHintLanguage": {{"englishs": ["en"], "chineses": [{}]}}}},
                "children": [{{"name": "en", "active": false}}, {{"name": "zh"}}]}})",
            paired ? R"("zh")" : R"("zh", "zh")"));
        Step();
        EXPECT_EQ(hints->Find("en")->ActiveSelf(), paired);
        EXPECT_EQ(hints->Find("zh")->ActiveSelf(), !paired);
    }
}

TEST_F(DisplayTest, SpacingSpreadsEachLineAwayFromItsAnchor)
{
    const auto text =
        Build(R"({"components": {"Text": {"text": "abc\nde"}, "TextSpacing": {}}})")->Get<Text>();
    const auto shiftsAt = [&](TextAnchor anchor) {
        text->alignment = anchor;
        text->Get<TextSpacing>()->Spacing = 0;
        // A copy, because the glyphs are laid out anew once the spacing changes. The number of
        // shifts gathered so far serves as the index of the matching plain glyph.
        const auto plain = text->Glyphs().glyphs;
        text->Get<TextSpacing>()->Spacing = 2;
        std::vector<long> shifts;
        for (const PlacedGlyph& glyph : text->Glyphs().glyphs)
            shifts.push_back(std::lround(glyph.origin.x - plain[shifts.size()].origin.x));
        return shifts;
    };
    // The line break has no glyph, so three and two shifts follow each other. Centred lines spread
    // both ways from their middle, by 2 a glyph; right-aligned ones keep their last glyph and push
    // the others left.
    EXPECT_THAT(shiftsAt(TextAnchor::MiddleCenter), testing::ElementsAre(-2, 0, 2, -1, 1));
    EXPECT_THAT(shiftsAt(TextAnchor::LowerRight), testing::ElementsAre(-4, -2, 0, -2, 0));
}

TEST_F(DisplayTest, SwitcherGoesOnWhereItWasHidden)
{
    const Ref<Object> root = Build(R"({"components": {"SwitchObjTime": {"objs": ["a", "b", "c"]}},
        "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]})");
    Wait(0.6f);
    EXPECT_TRUE(Player::Find("b") && !Player::Find("a"));
    root->SetActive(false);
    // Switching back on moves to the next object at once, from b to c, instead of starting over at
    // a. The wait after it wraps round from the last to the first.
    root->SetActive(true);
    EXPECT_TRUE(Player::Find("c") && !Player::Find("b"));
    Wait(0.6f);
    EXPECT_TRUE(Player::Find("a"));
}

TEST_F(DisplayTest, RestingParticlesHomeInAndTheEmitterHidesWhenTheyAreGone)
{
    const Ref<Object> target = Build(R"({"position": [4, 3]})");
    const Ref<Object> emitter = Build(R"({"position": [-1, 0], "components": {"ParMove": {},
        "ParticleSystem": {"sprites": ["ui/fx/sparkle"], "burst": 1, "speed": 0, "lifetime": 3}}})");
    const auto system = emitter->Get<ParticleSystem>();
    emitter->Get<ParMove>()->SetTarget(target);
    const auto distance = [&] {
        // Particle positions are in the system's own space and have to be converted before they
        // are compared with the target. There must be a live particle, or at(0) throws.
        return Distance(system->SpaceToWorld().Apply(system->Particles().at(0).position), {4, 3});
    };

    // The particle starts sqrt(25 + 9), about 5.8, from the target and has hardly moved at 0.9
    // seconds. At 2.5 it has arrived, and at 3.5 its lifetime of 3 is over, so the emitter is
    // switched off.
    Wait(0.9f);
    EXPECT_GT(distance(), 5);
    Wait(1.6f);
    EXPECT_LT(distance(), 0.05f);
    Wait(1);
    EXPECT_FALSE(emitter->ActiveSelf());
}

} // namespace

} // namespace dewdrop
