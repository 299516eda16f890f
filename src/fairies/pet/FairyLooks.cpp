/*
 * Plays animations and keeps face, voice and direction in step with them. A Mood read from the
 * animation's name decides: PlayAnimation sounds and starts at once and leaves the face to
 * MatchFaceSoon, whereas AddAnimation hangs both on the queued entry's start. audioId and lastPosW
 * carry the last happy sound and the last position from one call to the next.
 */
#include "fairies/pet/Fairy.h"
#include "fairies/pet/FairyCtrl.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/tools/MyExtension.h"
#include "foundation/tools/RoutineUtils.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <array>

namespace dewdrop {
namespace {

constexpr int kFaceDelayFrames = 2;
constexpr std::string_view kMouthSlot = "morenzui";

struct Eye {
    std::string_view slot, closed, smiling;
};
constexpr std::array<Eye, 2> kEyes{
    {{"biyanzuo", "_zuobiyan", "_zuoxiaoyan"}, {"biyanyou", "_youbiyan", "_youxiaoyan"}}};

/// What an animation's name says of her face: "kaixin" is happy, "fumo" stroking a pet, "nanguo"
/// sad and "shuo" talking.
struct Mood {
    bool happy, smiling, restingMouth;

    static Mood Of(std::string_view animation)
    {
        const auto has = [&](std::string_view word) { return animation.find(word) != word.npos; };
        const bool smiling = has("kaixin") || has("fumo");
        // "kaixin2" is happy and smiling; "fumo" smiles without the sound; "shuo" and "nanguo"
        // leave the mouth to the animation; "moren" puts it back to rest.
        return {has("kaixin"), smiling, !smiling && !has("nanguo") && !has("shuo")};
    }
};

/// An eyelid's attachment is named by its skin, an underscore and its shape.
void SetEyelids(Ref<SkeletonAnimation> skeleton, bool smiling)
{
    for (const Eye& eye : kEyes) {
        const std::string shown = skeleton->GetAttachment(eye.slot);
        if (shown.empty())
            continue;
        // For example "a1_zuobiyan" gives the skin "a1", and becomes "a1_zuoxiaoyan" when she
        // smiles.
        const std::string skin = shown.substr(0, shown.find('_'));
        FairyCtrl::SetAttachment(skeleton, eye.slot,
                                 skin + std::string(smiling ? eye.smiling : eye.closed));
    }
}

} // namespace

void FairyCtrl::MatchFaceSoon(Ref<Component> host, FairyType type, Ref<SkeletonAnimation> skeleton,
                              std::string_view animation)
{
    const Mood mood = Mood::Of(animation);
    // The mood is worked out beforehand and captured by value, since the name is only a view and
    // may be gone two frames later.
    RoutineUtils::ThisDelayFrameCall(host, kFaceDelayFrames, [type, skeleton, mood] {
        SetEyelids(skeleton, mood.smiling);
        if (mood.restingMouth)
            SetAttachment(skeleton, kMouthSlot, BodyAttachment(type, kMouthSlot));
    });
}

Ref<TrackEntry> Fairy::PlayAnimation(std::string_view name, bool loop)
{
    if (Mood::Of(name).happy)
        PlayHappySound();
    const Ref<TrackEntry> entry = skAnim->SetAnimation(0, name, loop);
    entry->mixDuration = 0;

    FairyCtrl::MatchFaceSoon(this, fairyType, skAnim, name);
    return entry;
}

Ref<TrackEntry> Fairy::AddAnimation(std::string_view name, bool loop)
{
    const Ref<TrackEntry> entry = skAnim->AddAnimation(0, name, loop);
    if (Mood::Of(name).happy) {
        // Waits for the start, or the happy sound would play during the animation before it.
        entry->onStart.Add(this, [this] {
            PlayHappySound();
            SetEyelids(skAnim, true);
        });
    }
    return entry;
}

void Fairy::PlayHappySound()
{
    AudioManager& audio = AudioManager::Instance();
    audio.StopSound(audioId);
    audioId = audio.PlaySound_3D(audio.RandomSoundType({SoundType::kaixin1, SoundType::kaixin2}),
                                 object().Position());
}

std::string_view Fairy::GetAnimName_Happy(bool standing)
{
    return standing ? Random::Pick(std::array{"kaixin", "kaixin1", "kaixin2"}) : "kaixin3";
}

std::string_view Fairy::GetAnimName_Moren()
{
    return Random::Pick(std::array{"moren", "moren2", "moren3", "moren4"});
}

void Fairy::SetLookAt(bool left)
{
    MyExtension::SetLocalScaleX(baseTf, left ? 1 : -1);
}

void Fairy::FaceTowards(Vec2 point, float deadZone)
{
    if (std::abs(point.x - lastPosW.x) > deadZone)
        SetLookAt(point.x < lastPosW.x);
    // Moved on even within the dead zone, so the zone measures one call's step: with 0.1, steps of
    // 0.05 never turn her.
    lastPosW = point;
}

} // namespace dewdrop
