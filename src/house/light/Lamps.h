#pragma once

#include "play/touch/MyCollButton.h"

namespace dewdrop {

/// A lamp that a tap switches. Its first child is its light.
class OpenLight : public MyCollButton {
public:
    DEW_COMPONENT(MyCollButton, playSound, isLighting)

    void Begin() override;
    virtual void SwitchLight();

private:
    void ShowLight() const;

    /// `none` stands for the usual click of a switch.
    SoundType playSound = SoundType::none;
    bool isLighting = true;
    Ref<Object> lightObj;
};

/// A row of lamps that a tap switches one after another. Together they count as one lamp.
class OpenLightOrder final : public MyCollButton {
public:
    DEW_COMPONENT(MyCollButton, isLighting, spacing, lightObjs)

    void Begin() override;

private:
    void Switch();
    Routine RunAlongRow(float secondsApart);

    bool isLighting = true;
    float spacing = 0.2f;
    std::vector<Ref<Object>> lightObjs;
};

} // namespace dewdrop
