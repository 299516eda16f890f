/*
 * Builds gestures from points or XML and compares them with templates, where 1 is a perfect score
 * and 0 means there was nothing to match. The two templates share their corners but not their
 * strokes, so that a wrong match shows.
 */
#include "platform/gesture/PointCloudRecognizer.h"

#include <gtest/gtest.h>

namespace dewdrop {
namespace {

using Points = std::vector<GesturePoint>;

const Gesture kCross(Points{{{0, 0}, 0}, {{10, 10}, 0}, {{10, 0}, 1}, {{0, 10}, 1}}, "cross");
const Gesture kBowTie(Points{{{0, 0}}, {{10, 10}}, {{10, 0}}, {{0, 10}}, {{0, 0}}}, "bow tie");

TEST(Gesture, SizePlaceAndStrokeOrderDoNotCount)
{
    // The cross 30 times as large, moved by (500, 600), with its strokes swapped and each drawn
    // backwards.
    const Gesture drawn(Points{{{500, 900}, 3}, {{800, 600}, 3}, {{800, 900}, 4}, {{500, 600}, 4}});
    const GestureMatch match = ClassifyGesture(drawn, std::vector{kBowTie, kCross});
    EXPECT_EQ(match.name, "cross");
    EXPECT_GT(match.score, 0.95f);
    EXPECT_LT(ClassifyGesture(drawn, {&kBowTie, 1}).score, 0.8f);
    EXPECT_EQ(ClassifyGesture(drawn, {}).score, 0);
}

TEST(Gesture, DotsAndStraightLinesGetAScore)
{
    for (const Points& points :
         {Points{}, Points{{{3, 4}}}, Points{{{3, 4}}, {{3, 4}}}, Points{{{3, 4}, 0}, {{9, 9}, 1}},
          Points{{{0, 4}}, {{90, 4}}}, Points{{{4, 0}}, {{4, 0}}, {{4, 90}}}}) {
        const Gesture drawn(points);
        const float score = ClassifyGesture(drawn, {&kBowTie, 1}).score;
        // A gesture without width or height invites a division by zero; a NaN would fail both
        // comparisons.
        EXPECT_TRUE(score >= 0 && score < 0.8f) << score;
        EXPECT_EQ(ClassifyGesture(drawn, {&drawn, 1}).score, 1);
    }
}

TEST(Gesture, TheCloudReachesBothEndsOfTheInk)
{
    for (int length = 1; length <= 300; ++length) {
        const auto end = static_cast<float>(length) / 3;
        // Thirds and sevenths give lengths that floats must round. On a centred, evenly sampled
        // line the first and last x are opposite numbers.
        const Gesture line(Points{{{0, 1}}, {{end / 7, 1}}, {{end, 1}}});
        EXPECT_NEAR(line.Cloud().front().x, -line.Cloud().back().x, 1e-5f) << end;
    }
}

TEST(Gesture, ReadsXmlAndRefusesBrokenFiles)
{
    const auto read = Gesture::FromXml(R"(<Gesture Name="x">
        <Stroke><Point X="0" Y="0"/><Point X="10" Y="10"/></Stroke>
        <Stroke><Point X="10" Y="0"/><Point X="0" Y="10"/></Stroke></Gesture>)");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Name(), "x");
    EXPECT_EQ(read->Cloud(), kCross.Cloud());

    // In turn: no text, unclosed tags, no stroke, a wrong root, a point without Y, and numbers
    // that are not finite or exceed a float.
    for (const char* broken : {"", "<Gesture><Stroke>", "<Gesture/>", "<Other/>",
                               R"(<Gesture><Stroke><Point X="1"/></Stroke></Gesture>)",
                               R"(<Gesture><Stroke><Point X="nan" Y="1e99"/></Stroke></Gesture>)"})
        EXPECT_FALSE(Gesture::FromXml(broken)) << broken;
}

} // namespace
} // namespace dewdrop
