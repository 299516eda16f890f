/*
 * Gathers drawn points and scores them against one named template. Begin learns the templates in
 * the game's content at once, and starts a routine for the .xml files found in storage, if there
 * are some. That routine reads and parses on a worker, and touches trainingSet only after the
 * worker has returned. Both ways end in the Learn that takes a parsed gesture.
 */
#include "minigames/boards/Demo1.h"

#include "platform/app/App.h"
#include "platform/app/Content.h"
#include "platform/app/Worker.h"
#include "platform/core/RegularFile.h"
#include "platform/gesture/PointCloudRecognizer.h"
#include "platform/storage/Storage.h"

namespace dewdrop {

DEW_REGISTER(Demo1)

void Demo1::Begin()
{
    const std::filesystem::path folder = "tables/GestureSet";
    for (const std::filesystem::path file : Content::List(folder.string()))
        Learn(file.filename().string(), Content::ReadText((folder / file).string()));
    std::vector<std::filesystem::path> added;
    for (const std::string& file : Storage::List(".xml"))
        added.push_back(CurrentHost().Paths().data / file);
    // With nothing to add, the flag is true from the start and no routine runs.
    learntFromDataFolder = added.empty();
    if (!added.empty())
        StartRoutine(LearnFromDataFolder(std::move(added)));
}

Routine Demo1::LearnFromDataFolder(std::vector<std::filesystem::path> files)
{
    std::vector<Added> read;
    co_await Worker::Run<std::vector<Added>>(
        [files = std::move(files)](const Worker::Ending& ending) {
            std::vector<Added> gestures;
            for (const std::filesystem::path& file : files) {
                // The check falls between files, so a stop takes effect once the file in hand is
                // done.
                if (ending.stop_requested())
                    break;
                FileContents xml = ReadRegularFile(file, Gesture::kMostFileBytes);
                gestures.push_back({.file = file.string(),
                                    .gesture = Gesture::FromXml(xml.bytes.value_or("")),
                                    .problem = std::move(xml.problem)});
            }
            return gestures;
        },
        &read);
    for (Added& added : read) {
        // Problems travel back with the results and are reported here, outside the worker.
        if (!added.problem.empty())
            ReportError("cannot read {}: {}", added.file, added.problem);
        Learn(added.file, std::move(added.gesture));
    }
    learntFromDataFolder = true;
}

void Demo1::Learn(std::string_view file, const std::optional<std::string>& xml)
{
    Learn(file, Gesture::FromXml(xml.value_or("")));
}

void Demo1::Learn(std::string_view file, std::optional<Gesture> gesture)
{
    // "star-1.xml" gives the key "star"; a name without a hyphen is kept whole, ending included.
    const std::string key(file.substr(0, file.find('-')));
    // emplace does not replace, so the first gesture under a key stays.
    if (!gesture || !trainingSet.emplace(key, std::move(*gesture)).second)
        Log("skipped the gesture {}: it is broken or repeated", file);
}

// AddStrokeId has to come before a stroke's first point; it takes the id from -1 to 0 for the
// first stroke after a clear.
void Demo1::AddPoint(Vec2 screenPoint)
{
    // In templates y points down.
    points.push_back({{screenPoint.x, -screenPoint.y}, strokeId});
}

// Only the asked template is compared, so the score tells how well the drawing fits it, not which
// shape fits best.
void Demo1::RecognizeClick(const std::string& name, const CallBack<float>& onRecognized) const
{
    const auto known = trainingSet.find(name);
    if (!points.empty() && known != trainingSet.end())
        onRecognized(ClassifyGesture(Gesture(points), {&known->second, 1}).score);
}

void Demo1::ClearClick()
{
    strokeId = kNoStroke;
    points.clear();
}

} // namespace dewdrop
