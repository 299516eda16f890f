#pragma once

#include "play/holders/Vessel.h"

namespace dewdrop {

class ParticleSystem;
class SpriteRenderer;

/// A soup pot. Food sinks away in it, and leaves its colour to the soup and the steam.
class ColorSoupVessel final : public Vessel {
public:
    DEW_COMPONENT(Vessel, hotSmokePart, soup_SR, soupColor)

    ColorSoupVessel() { Mytitle = _MyTitleEnum::food; }

    void Begin() override;

private:
    void Sink(Ref<Goods> item);
    void TakeColor(Color color);

    /// The steam, if there is any.
    Ref<ParticleSystem> hotSmokePart;
    Ref<SpriteRenderer> soup_SR;
    Color soupColor = kWhite;
};

} // namespace dewdrop
