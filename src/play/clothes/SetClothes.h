#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

/// The parts of an outfit. Each is also the name of a sprite child of every figure that wears one.
DEW_ENUM(BodyEnum, CLArm, CBody, CRArm, CLLeg, CRLeg, Cape)
/// A character in a dress keeps its legs still.
DEW_ENUM(clothesType, normal, dress)

/// The clothes slot of a character, a mannequin or a hanger. Its owner binds the two callbacks.
class SetClothes final : public Component {
public:
    DEW_COMPONENT(Component, clothesName, canUse)

    void ChangeClothes(std::string name);
    void UndressClothes();

    // For the callbacks of a figure, which shows an outfit part by part.
    void ShowParts(const std::string& outfit);
    void ClearParts();

    /// The point that a loose piece must come near.
    Ref<Object> forHitPoint() const { return Find("Body/HitBodyPoint"); }

    /// Empty when nothing is worn.
    std::string clothesName;
    /// A loose piece may dress this wearer.
    bool canUse = true;
    dewdrop::clothesType clothesType = clothesType::normal;
    CallBack<> undressClothes;
    CallBack<const std::string&> changeClothes;
};

} // namespace dewdrop
