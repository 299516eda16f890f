/*
 * Feeds drawings to a live Demo1 to see which known shapes it accepts, then checks what it learns
 * from gesture files in the data folder. Accepting() enters one drawing as a single stroke and
 * scores it against each entry of trainingSet. Start() must come first, as it makes the recognizer
 * and takes a step before the set is read.
 */
#include "minigames/boards/DR_Paint_LineStrip.h"
#include "minigames/boards/Demo1.h"
#include "platform/storage/Storage.h"
#include "support/AppTest.h"
#include "support/LongFile.h"
#include "support/LoopbackServer.h"
#include "support/Tracing.h"

namespace dewdrop {
namespace {

class ShapeRecognitionTest : public AppTest {
protected:
    void Start()
    {
        recognizer = Object::Create("recognizer")->Add<Demo1>();
        Step();
    }
    /// The shapes for which the magic board would accept that drawing.
    std::vector<std::string> Accepting(const std::vector<Vec2>& drawing)
    {
        // Each call begins with a cleared drawing and one new stroke, so that calls made in a loop
        // stay independent.
        recognizer->ClearClick();
        recognizer->AddStrokeId();
        // The y axis is turned over on the way in: (3, 2) is entered as (3, -2).
        for (const Vec2 point : drawing)
            recognizer->AddPoint({point.x, -point.y});
        std::vector<std::string> shapes;
        for (const auto& entry : recognizer->trainingSet) {
            // The callback holds `shapes` by reference, so each score has to arrive before this
            // method returns.
            recognizer->RecognizeClick(entry.first,
                                       {recognizer, [&](float score) {
                                            // A score equal to the passing score is not enough.
                                            if (score > DR_Paint_LineStrip::kPassingScore)
                                                shapes.push_back(entry.first);
                                        }});
        }
        return shapes;
    }

    Ref<Demo1> recognizer;
};

TEST_F(ShapeRecognitionTest, AWobblyTracingPassesForItsOwnShapeAloneAndAScribbleForNone)
{
    Start();
    ASSERT_GE(recognizer->trainingSet.size(), 6U);
    for (int attempt = 0; attempt < 20; ++attempt) {
        for (const auto& [shape, known] : recognizer->trainingSet)
            EXPECT_THAT(Accepting(TraceWithWobble(ShapeOutline(shape))),
                        testing::ElementsAre(shape));
        EXPECT_THAT(Accepting(Scribble()), testing::IsEmpty());
    }
}

TEST_F(ShapeRecognitionTest, BrokenRepeatedAndOversizedFilesInTheDataFolderAreSkipped)
{
    const std::string line =
        R"(<Gesture><Stroke><Point X="0" Y="0"/><Point X="9" Y="0"/></Stroke></Gesture>)";
    // Grows past the limit by whole points and is then closed properly, so that its length is the
    // only thing wrong with it.
    std::string justTooLong = R"(<Gesture><Stroke><Point X="0" Y="0"/>)";
    while (justTooLong.size() <= Gesture::kMostFileBytes)
        justTooLong += R"(<Point X="1" Y="1"/>)";
    justTooLong += "</Stroke></Gesture>";
    Start();
    const std::size_t packaged = recognizer->trainingSet.size();
    Storage::Write("broken.xml", "<Gesture><Stro");
    Storage::Write("line-1.xml", line);
    Storage::Write("line-2.xml", line);
    WriteWithTail("huge.xml", line);
    Storage::Write("long.xml", justTooLong);
    Start();
    ASSERT_TRUE(StepUntil(*player, [&] { return recognizer->learntFromDataFolder; }));
    // The two line files hold the same gesture and add one entry between them. The broken file
    // adds none and, unlike the two oversized ones, leaves no error.
    EXPECT_EQ(recognizer->trainingSet.size(), packaged + 1);
    const auto errors = Take(Happening::Error);
    EXPECT_THAT(errors, testing::UnorderedElementsAre(testing::HasSubstr("huge.xml"),
                                                      testing::HasSubstr("long.xml")));
}

} // namespace
} // namespace dewdrop
