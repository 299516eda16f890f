/*
 * Taps the sun, the switch for night and the lamps, then compares the darkness of the rooms with
 * exact figures. The journeys read it through a helper that first lets the fade end, and walk
 * between the rooms to see what carries over. The clock is tested twice: once by tapping it, and
 * once by its words alone, without a room.
 */
#include "foundation/rooms/DontDestory.h"
#include "house/light/MyGlobalLight.h"
#include "house/light/TellingTime.h"
#include "journeys/PropsJourney.h"

namespace dewdrop {
namespace {

using Words = std::vector<std::string>;

class DayAndNightJourney : public PropsJourney {
protected:
    float SettledDarkness()
    {
        Wait(0.3f);
        return MyGlobalLight::Instance().Darkness();
    }
};

TEST_F(DayAndNightJourney, SunComesBackAsTheMoonAndNightFollowsIndoors)
{
    Visit("scarecrow");
    const Ref<Object> sun = Await("Sun_Btn");
    const Vec2 noon = Near(sun);
    Tap(sun);
    Wait(0.3f);
    // This tap falls into the fade that the first one began and has to be ignored; if it counted,
    // day would return and the checks below would fail.
    Tap(sun);
    Wait(0.2f);
    Shot("props-dusk");
    Wait(3);
    Shot("props-night");
    EXPECT_FALSE(DontDestory::isDay()) << "the second tap came during the fade";
    EXPECT_TRUE(Player::Find("moon"));
    EXPECT_NEAR(Distance(Near(sun), noon), 0, 0.01);
    EXPECT_NEAR(SettledDarkness(), 0.3, 0.001);

    Enter(SceneNameType::fairyRoom);
    EXPECT_NEAR(SettledDarkness(), 0.3, 0.001);
    Shot("props-night-indoors");
    Tap("nightfall");
    EXPECT_NEAR(SettledDarkness(), 0, 0.001);
    Enter(SceneNameType::backyard);
    EXPECT_FALSE(Player::Find("moon"));
    EXPECT_NEAR(SettledDarkness(), 0, 0.001);
}

TEST_F(DayAndNightJourney, SunCannotBeTappedThroughABuilding)
{
    for (const float camera : {-90.0f, 12.0f, 122.0f}) {
        Player::PutCamera(camera);
        Step(2);
        Tap("Sun_Btn");
        EXPECT_TRUE(DontDestory::isDay()) << camera;
    }
}

TEST_F(DayAndNightJourney, EachRoomKeepsTheDarknessOfItsOwnLamps)
{
    for (const char* lamp : {"floorLamp", "nightLight", "starGarland"})
        Tap(Visit(lamp));
    Wait(0.7f);
    Shot("props-lamps-off");
    // Ignored as well: a lit garland would take 0.05 off and give 0.1. The backyard's 0.15 is not
    // felt in the fairy room, but adds to the 0.3 of night on the return, which makes 0.45.
    Tap("starGarland"); // still going out, star by star
    EXPECT_NEAR(SettledDarkness(), 0.15, 0.001);

    Enter(SceneNameType::fairyRoom);
    EXPECT_NEAR(SettledDarkness(), 0, 0.001);
    Tap(Visit("nightfall"));
    Enter(SceneNameType::backyard);
    EXPECT_NEAR(SettledDarkness(), 0.45, 0.001);
    Tap(Visit("starGarland"));
    EXPECT_NEAR(SettledDarkness(), 0.4, 0.001);
}

TEST_F(DayAndNightJourney, ClockTalksOnceAtATimeAndAgainAfterBeingCutShort)
{
    Enter(SceneNameType::fairyRoom);
    const Ref<Object> clock = Await("TellingTime");
    for (int round = 0; round < 2; ++round) {
        Tap(clock);
        Tap(clock);
        EXPECT_EQ(Heard("en_sd_now"), 1);
        // Cuts the talk short. The second round shows that the clock is not left mute by it.
        clock->SetActive(false);
        clock->SetActive(true);
    }
}

TEST(TellingTime, SaysTheTimeInTwelveHours)
{
    EXPECT_EQ(TellingTime::WordsFor(0, 15), (Words{"now", "0", "15", "am"}));
    EXPECT_EQ(TellingTime::WordsFor(7, 0), (Words{"now", "7", "0", "am"}));
    EXPECT_EQ(TellingTime::WordsFor(12, 40), (Words{"now", "12", "40", "pm"}));
    // Minutes past twenty split into tens and units, so 21 becomes "20", "1", while 15 stays
    // whole.
    EXPECT_EQ(TellingTime::WordsFor(13, 21), (Words{"now", "1", "20", "1", "pm"}));
    EXPECT_EQ(TellingTime::WordsFor(23, 59), (Words{"now", "11", "50", "9", "pm"}));
}

} // namespace
} // namespace dewdrop
