#pragma once

#include "platform/render/Sprite.h"
#include "play/holders/Vessel.h"

namespace dewdrop {

class SpriteRenderer;

/// A fruit that is dropped in changes the juice in the machine, and in the kettle that stands by.
class JuiceMachine final : public Vessel {
public:
    DEW_COMPONENT(Vessel, juiceSR, juiceKettleVessel, nowJuiceType, juiceInfos)
    /// These are also the names of the drinks.
    DEW_NESTED_ENUM(JuiceFruitType, orange, mango_green, grape_Purple)

    struct JuiceInfo {
        DEW_RECORD(juiceFruitType, mechineJuiceSpr, kettleJuiceSpr, juiceColor)

        JuiceFruitType juiceFruitType = JuiceFruitType::orange;
        Sprite mechineJuiceSpr;
        Sprite kettleJuiceSpr;
        /// Of the drops that the kettle pours.
        Color juiceColor = kWhite;
    };

    void Begin() override;
    void HowDoInVessel(Ref<Goods> item, Vec3 dropPos) override;
    /// A type without an entry changes nothing.
    void ChangeJuice(JuiceFruitType type, bool isInit);

private:
    void Refill(Ref<Goods> kettle);
    void Puff() const;

    Ref<SpriteRenderer> juiceSR;
    Ref<Vessel> juiceKettleVessel;
    JuiceFruitType nowJuiceType = JuiceFruitType::orange;
    std::vector<JuiceInfo> juiceInfos;
    std::optional<JuiceInfo> nowJuiceInfo;
};

/// Lets the food beside it go into the juice machine.
class JuiceFruit final : public Component {
public:
    DEW_COMPONENT(Component, juiceFruitType)

    void Prepare() override;

    JuiceMachine::JuiceFruitType juiceFruitType = JuiceMachine::JuiceFruitType::orange;
};

} // namespace dewdrop
