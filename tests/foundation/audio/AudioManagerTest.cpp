/*
 * Plays effects, voices and music through the shared AudioManager and checks what can be heard
 * after given times. Effects are followed by their ids and by the pooled "MyAudioSource" objects,
 * music by the clip name and volume of its single source. Take(Happening::Sound) gives the order
 * in which clips were started since it was last asked. The last case adds SceneMusicGlobal, which
 * picks a room's track and hands it to the same manager.
 */
#include "foundation/audio/AudioManager.h"

#include "foundation/audio/AudioListenerCtrl.h"
#include "foundation/audio/SceneMusicGlobal.h"
#include "foundation/core/MyEvent.h"
#include "foundation/rooms/MyGlobal.h"
#include "platform/audio/AudioSource.h"
#include "support/AppTest.h"

namespace dewdrop {
namespace {

using testing::ElementsAre;

class AudioManagerTest : public AppTest {
protected:
    /// The effect sources that can be heard.
    static std::vector<Ref<AudioSource>> Sounding()
    {
        // Sources stay in the pool after their sound has ended, so counting the objects would also
        // count silent ones.
        std::vector<Ref<AudioSource>> sources;
        for (const Ref<Object>& object : Player::FindAll("MyAudioSource")) {
            if (object->Get<AudioSource>()->IsPlaying())
                sources.push_back(object->Get<AudioSource>());
        }
        return sources;
    }

    CallBack<> CountEnd()
    {
        return {&audio, [this] { ++ends; }};
    }

    float MusicVolume() const { return audio.musicAudioSource->Volume(); }

    AudioManager& audio = AudioManager::Instance();
    int ends = 0;
};

TEST_F(AudioManagerTest, SoundLastsItsLengthAfterItsDelayAndALoopUntilItIsStopped)
{
    EXPECT_EQ(audio.PlaySound(SoundType::none), -1);
    EXPECT_EQ(audio.PlaySound(SoundType::bath, 1, false), 1);
    EXPECT_EQ(audio.PlaySound(SoundType::huasa, true), 2);
    EXPECT_THAT(Take(Happening::Sound), ElementsAre("bath", "huasa"));
    // bath starts after a delay of 1, so at 0.9 just the huasa loop is heard. After the clip's
    // length more, bath has 0.1 seconds left; 0.2 later it is over.
    Wait(0.9f);
    EXPECT_EQ(Sounding().size(), 1u);
    Wait(audio.GetAudioClip(SoundType::bath).length);
    EXPECT_TRUE(audio.IsPlaying(1));
    Wait(0.2f);
    EXPECT_FALSE(audio.IsPlaying(1));

    // The third sound takes over the first one's source, but not its id.
    EXPECT_EQ(audio.PlaySound(SoundType::jump, 1, false), 3);
    EXPECT_EQ(Player::FindAll("MyAudioSource").size(), 2u);
    // Id 1 has ended and its source now serves sound 3. Stopping the old id must not silence the
    // new sound.
    audio.StopSound(1);
    EXPECT_TRUE(audio.IsPlaying(2) && audio.IsPlaying(3));
    // jump is still waiting out its delay. Waiting past it shows that stopping cancels pending
    // sounds as well as audible ones.
    audio.StopAllSound();
    Wait(1.1f);
    EXPECT_TRUE(Sounding().empty());
}

TEST_F(AudioManagerTest, CallbackRunsOnlyForAVoiceThatEndsByItselfAndMayStartTheNext)
{
    // praise1 is cut off by praise2, so its callback must not run. praise2 ends by itself and
    // starts praise3 from within its callback; praise3's end makes the single count. Had praise1
    // counted too, ends would be 2.
    audio.PlayVoice(SoundType::praise1, CountEnd());
    Step(5);
    audio.PlayVoice(SoundType::praise2,
                    {&audio, [&] { audio.PlayVoice(SoundType::praise3, CountEnd()); }});
    Step(5);
    EXPECT_EQ(Sounding().size(), 1u);
    Wait(5);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(Take(Happening::Sound), ElementsAre("praise1", "praise2", "praise3"));
}

TEST_F(AudioManagerTest, LeavingARoomSparesOnlyTheSoundOfTheButtonThatDidIt)
{
    audio.PlaySound(SoundType::bath);
    Step(5);
    // The loop starts in the same step as the button's sound and is stopped nevertheless, so being
    // recent isn't enough to be spared.
    audio.PlaySound(SoundType::huasa, true);
    audio.PlaySound(SoundType::BackBtn);
    Step();
    audio.StopEarlierSounds();
    Step();
    ASSERT_EQ(Sounding().size(), 1u);
    EXPECT_EQ(Sounding().front()->Clip().name, "BackBtn");
}

TEST_F(AudioManagerTest, PlacedSoundPansAndFadesAsTheListenerMoves)
{
    const int id = audio.PlaySound_3D(SoundType::sleep, {5, 3}, true);
    Step(2);
    const Ref<AudioSource> source = Sounding().at(0);
    // Only the horizontal place is kept: (5, 3) becomes (5, 0, 0).
    EXPECT_EQ(source->object().Position(), Vec3(5, 0, 0));

    // Gains are left, then right. With the listener at 0 the source is 5 to the right, so the left
    // side drops to a half. At 20 it is 15 to the left: the right side is silent and the left at a
    // half. At 26 it is 21 away and can't be heard.
    const std::pair<float, StereoGain> cases[] = {
        {5, {1, 1}}, {0, {0.5f, 1}}, {20, {0.5f, 0}}, {26, {0, 0}}};
    for (const auto& [listenerX, gain] : cases) {
        audio.listenerCtrl->object().SetPosition(Vec2(listenerX, 0));
        EXPECT_EQ(source->Gain(), gain) << listenerX;
    }

    audio.StopSound(id);
    Step(5);
    audio.PlaySound(SoundType::sleep);
    Step(2);
    // The check on the gain means something only if the pool really gave back the same source.
    ASSERT_THAT(Sounding(), ElementsAre(source));
    EXPECT_EQ(source->Gain(), StereoGain()) << "a reused source has forgotten its place";
    audio.ChangeSoundVolume(0);
    EXPECT_EQ(source->Gain(), StereoGain(0, 0));
}

TEST_F(AudioManagerTest, PurgeKeepsTenSourcesAndThoseThatPlay)
{
    // The clicks start together, so none can take over another's source: 14 and the loop make 15.
    for (int i = 0; i < 14; ++i)
        audio.PlaySound(SoundType::click1);
    const int loop = audio.PlaySound(SoundType::sleep, true);
    Wait(29);
    EXPECT_EQ(Player::FindAll("MyAudioSource").size(), 15u);
    // The purge falls between 29 and 31 seconds. Of the 14 idle sources ten remain, and the
    // playing loop is kept on top of them, which makes 11.
    Wait(2);
    EXPECT_EQ(Player::FindAll("MyAudioSource").size(), 11u);
    EXPECT_TRUE(audio.IsPlaying(loop));
}

TEST_F(AudioManagerTest, SecondTrackWithinAFadeStartsTheFirstAndThenReplacesIt)
{
    audio.PlayMusic(SoundType::bgMusic, true);
    Wait(0.2f);
    EXPECT_EQ(audio.GetNowMusicClipName(), "");
    // At 0.2 seconds the first track is still waiting for the fade and no name is set. A second
    // request puts bgMusic in place at once and then fades over to paintBg.
    audio.PlayMusic(SoundType::paintBg, true);
    EXPECT_EQ(audio.GetNowMusicClipName(), "bgMusic");
    Wait(1.1f);
    EXPECT_EQ(audio.GetNowMusicClipName(), "paintBg");
    EXPECT_EQ(MusicVolume(), 1);

    audio.PlayMusic(SoundType::none, true);
    Wait(0.6f);
    EXPECT_FALSE(audio.musicAudioSource->IsPlaying());
}

TEST_F(AudioManagerTest, MusicMutedDuringAFadeStaysMutedUntilTheNextTrack)
{
    audio.PlayMusic(SoundType::bgMusic, true);
    Wait(0.2f);
    // The running fade must not raise the volume again after this. The next PlayMusic does, even
    // for the same track.
    audio.ChangeMusicVolume(0, false);
    Wait(2);
    EXPECT_EQ(MusicVolume(), 0);
    audio.PlayMusic(SoundType::bgMusic, true);
    Wait(1.1f);
    EXPECT_EQ(MusicVolume(), 1);
}

TEST_F(AudioManagerTest, RoomPlaysTheTopOfItsStackOrElseItsOwnTrack)
{
    Build(R"({"components": {"SceneMusicGlobal": {"defSoundBg": "bgMusic"}}})");
    Object::Create("global")->Add<MyGlobal>()->SetEnabled(false);
    MyGlobal::Instance().ActiveScene_Enum = SceneNameType::backyard;
    Step();
    const Ref<SceneMusicGlobal> chooser = SceneMusicGlobal::Instance();
    // The repeated playMusic starts nothing, and paintBg stays on top of the stack.
    for (const SoundType track : {SoundType::playMusic, SoundType::paintBg, SoundType::playMusic})
        chooser->AddMusicSound(track);
    EXPECT_THAT(Take(Happening::Sound), ElementsAre("playMusic", "paintBg"));

    MyEvent::Instance().CloseLoading(SceneNameType::fairyRoom);
    MyEvent::Instance().CloseLoading(SceneNameType::backyard);
    chooser->RemoveMusicSound(SoundType::playMusic);
    chooser->RemoveMusicSound(SoundType::paintBg);
    // Of the four calls three start a track: paintBg twice, as the top of the stack, and then the
    // room's own bgMusic once the stack is empty.
    EXPECT_THAT(Take(Happening::Sound), ElementsAre("paintBg", "paintBg", "bgMusic"));

    chooser->SetActive(false);
    EXPECT_FALSE(SceneMusicGlobal::Instance());
}

} // namespace
} // namespace dewdrop
