#pragma once

#include "platform/tween/Tween.h"
#include "play/touch/MyCollButton.h"

namespace dewdrop {

class SpriteRenderer;

/// The sun or moon as a button. It cannot be tapped through a building.
class Sun_Btn final : public MyCollButton {
public:
    DEW_COMPONENT(MyCollButton, wallcoll2D)

    void Begin() override;

    Event<> onClickSun;

private:
    bool IsClickBehindWall() const;

    Ref<Collider> wallcoll2D;
};

/// The switch between day and night, which cross-fades its room's pictures of the two.
class ChangeWeather : public Component {
public:
    DEW_COMPONENT(Component, day, night, day_Objs, night_Objs, haveSunMoon, sun_Spr, moon_Spr,
                  sun_Tf)

    void Prepare() override;

    /// Shows the time of day at once.
    virtual void InitDay();
    /// Turns day to night or night to day, in every room.
    virtual void ChangeDay();
    virtual void ChangeDayNightObj(bool isDay);
    virtual void ChangeSunMoon(bool isSun);
    /// Lets what is in the sky set on the left, and rise on the right as the sun or the moon.
    virtual void SunDown(bool isSun);

private:
    std::vector<Ref<SpriteRenderer>> day, night;
    std::vector<Ref<Object>> day_Objs, night_Objs;
    /// Without a sun, the switch is the button on its own object.
    bool haveSunMoon = true;
    Ref<Object> sun_Spr, moon_Spr, sun_Tf;
    Vec2 sunStartPos{0};
    Tween sunTrip;
    bool isFinished = true;
};

} // namespace dewdrop
