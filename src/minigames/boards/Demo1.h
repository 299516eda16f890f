#pragma once

#include "platform/gesture/Gesture.h"
#include "platform/scene/Component.h"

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

    /// Keyed by their files' names, up to the first hyphen.
    std::map<std::string, Gesture> trainingSet;

private:
    static constexpr int kNoStroke = -1;

    /// A broken template is skipped, and so is one whose key is taken.
    void Learn(std::string_view file, const std::optional<std::string>& xml);

    std::vector<GesturePoint> points;
    int strokeId = kNoStroke;
};

} // namespace dewdrop
