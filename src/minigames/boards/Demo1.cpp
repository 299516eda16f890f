#include "minigames/boards/Demo1.h"

#include "platform/app/App.h"
#include "platform/app/Content.h"
#include "platform/gesture/PointCloudRecognizer.h"
#include "platform/storage/Storage.h"

namespace dewdrop {

DEW_REGISTER(Demo1)

void Demo1::Begin()
{
    const std::filesystem::path folder = "tables/GestureSet";
    for (const std::filesystem::path file : Content::List(folder.string()))
        Learn(file.filename().string(), Content::ReadText((folder / file).string()));
    for (const std::string& file : Storage::List(".xml"))
        Learn((CurrentHost().Paths().data / file).string(), Storage::Read(file));
}

void Demo1::Learn(std::string_view file, const std::optional<std::string>& xml)
{
    const std::string key(file.substr(0, file.find('-')));
    const auto gesture = Gesture::FromXml(xml.value_or(""));
    if (!gesture || !trainingSet.emplace(key, *gesture).second)
        Log("skipped the gesture {}: it is broken or repeated", file);
}

void Demo1::AddPoint(Vec2 screenPoint)
{
    // In templates y points down.
    points.push_back({{screenPoint.x, -screenPoint.y}, strokeId});
}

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
