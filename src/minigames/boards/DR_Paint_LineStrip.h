#pragma once

#include "minigames/boards/LineBoard.h"
#include "platform/render/Sprite.h"

namespace dewdrop {

class Demo1;
class SpriteRenderer;
class TouchItem;

/// The magic board. It asks for one shape after another, and turns each good tracing into a toy.
/// The first shape is water, which is made only once.
class DR_Paint_LineStrip final : public LineBoard {
public:
    DEW_COMPONENT(LineBoard, defObj, recognize, stuffNames, hintSprs, stuffs, hintSR, isUnlockWater,
                  clearHint)

    /// A tracing must score more than this.
    static constexpr float kPassingScore = 0.8f;

    void Begin() override;
    void CleanAllLine() override;

    /// The key of the template that a drawing is compared with.
    const std::string& AskedShape() const { return stuffNames.at(nowIndex); }

private:
    void BeginStroke(Vec2 pointer) override;
    void ContinueStroke(Vec2 pointer) override;
    void EndStroke() override;

    void OnRecognized(float score);
    void CreateStuff(int index);
    void Settle(Ref<TouchItem> item, int index);
    void ShowHint();
    void HideFirstHelp();

    std::vector<Ref<Object>> defObj; ///< Hidden for good by the first clear or match.
    Ref<Demo1> recognize;
    // An entry for each shape.
    std::vector<std::string> stuffNames;
    std::vector<Sprite> hintSprs;
    std::vector<Ref<Object>> stuffs; ///< Copied. Water lands at the height of its original.
    Ref<SpriteRenderer> hintSR;      ///< Toys appear at its parent.
    bool isUnlockWater = false;
    /// Points at the clear control while a finished drawing is in the next one's way.
    Ref<Object> clearHint;

    Ref<Collider> thisColl;
    int nowIndex = 0;
    bool isFin = true; ///< False while a toy grows in.
};

} // namespace dewdrop
