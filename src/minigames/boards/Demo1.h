#pragma once

#include "platform/gesture/Gesture.h"
#include "platform/scene/Component.h"

#include <filesystem>
#include <map>

namespace dewdrop {

/// The shape board's recogniser: it gathers what is drawn, and scores it against a known shape.
class Demo1 final : public Component {
public:
    DEW_COMPONENT(Component)

    void Begin() override;

    void AddPoint(Vec2 screenPoint);
    void AddStrokeId() { ++strokeId; }
    /// Scores all that was drawn since the last clear. With no drawing, or no template of that
    /// name, `onRecognized` is not called.
    void RecognizeClick(const std::string& name, const CallBack<float>& onRecognized) const;
    void ClearClick();

    /// Keyed by their files' names, up to the first hyphen. Those that come with the game are in
    /// from `Begin`; those added to the data folder, some frames later.
    std::map<std::string, Gesture> trainingSet;
    bool learntFromDataFolder = false;

private:
    static constexpr int kNoStroke = -1;

    struct Added {
        std::string file;
        std::optional<Gesture> gesture;
        std::string problem; ///< Why the file cannot be read, such as being too large.
    };

    /// Reads and parses them off the main thread, since a folder may hold thousands.
    Routine LearnFromDataFolder(std::vector<std::filesystem::path> files);
    /// A broken template is skipped, and so is one whose key is taken.
    void Learn(std::string_view file, const std::optional<std::string>& xml);
    void Learn(std::string_view file, std::optional<Gesture> gesture);

    std::vector<GesturePoint> points;
    int strokeId = kNoStroke;
};

} // namespace dewdrop
