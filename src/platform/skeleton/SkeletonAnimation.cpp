/*
 * Plays a rig's animations, draws the result and lets other objects follow its bones. Simulate
 * only moves the tracks on and marks the pose stale; UpdatePose and UpdateBones do the work when
 * Draw, BoneToWorld or BonePose asks. A change to what a track shows makes the pose stale, while
 * an edit through BonePose makes only the bone matrices stale, so it lasts until the next rebuild.
 * Sprites and tints set from outside are kept in `looks`, one for each slot of the rig, apart from
 * the pose.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include "platform/render/Painter.h"

#include <numeric>

namespace dewdrop {

DEW_REGISTER(SkeletonAnimation)
DEW_REGISTER(SkeletonGraphic)
DEW_REGISTER(BoneFollower)

void SkeletonAnimation::Loaded()
{
    // Builds `looks`, which SetAttachment below writes to by slot index.
    SetRig(rig);
    for (const auto& [slot, attachment] : attachments)
        SetAttachment(slot, attachment);
    if (animation.empty())
        return;
    const Ref<TrackEntry> entry = SetAnimation(0, animation, loop);
    if (randomStart)
        entry->trackTime = Random::Range(0.0f, entry->Duration());
}

void SkeletonAnimation::SetRig(RigPtr newRig)
{
    // Entries point into the old rig's animations, so they must go before the rig is let go.
    for (Track& track : tracks)
        track.Clear();
    rig = std::move(newRig);
    looks.clear();
    for (std::size_t i = 0; rig && i < rig->slots.size(); ++i)
        looks.push_back({rig->slots[i].attachment, kWhite});
    // The old pose has the old rig's sizes and may point at its sprites, so it must be rebuilt
    // before it is read again.
    poseStale = true;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::NewEntry(std::string_view name, bool looping) const
{
    const Rig::Animation* found = rig ? rig->FindAnimation(name) : nullptr;
    // The 0 is no index; it only tells Require that there is nothing to report.
    Require(found ? 0 : Rig::kNone, "animation", name);
    return std::make_shared<TrackEntry>(found, looping, defaultMix);
}

Ref<TrackEntry> SkeletonAnimation::SetAnimation(int track, std::string_view name, bool looping)
{
    poseStale = true;
    return tracks.at(track).Set(NewEntry(name, looping));
}

Ref<TrackEntry> SkeletonAnimation::AddAnimation(int track, std::string_view name, bool looping,
                                                float delay)
{
    // The pose is not made stale: a queued entry begins in Track::Advance at the earliest, and
    // Simulate marks the pose itself.
    return tracks.at(track).Queue(NewEntry(name, looping), delay);
}

Ref<TrackEntry> SkeletonAnimation::SetEmptyAnimation(int track, float mixDuration)
{
    poseStale = true;
    // An entry without an animation changes nothing, so mixing into it fades the old one out to
    // rest or to what lower tracks show.
    return tracks.at(track).Set(std::make_shared<TrackEntry>(nullptr, false, mixDuration));
}

void SkeletonAnimation::ClearTrack(int track)
{
    poseStale = true;
    tracks.at(track).Clear();
}

float SkeletonAnimation::DurationOf(std::string_view name) const
{
    return NewEntry(name, false)->Duration();
}

int SkeletonAnimation::Require(int index, std::string_view kind, std::string_view name) const
{
    if (index == Rig::kNone) {
        ReportError("the rig \"{}\" on \"{}\" has no {} \"{}\"", rig ? rig->path : "",
                    object().Path(), kind, name);
    }
    return index;
}

int SkeletonAnimation::RequireSlot(std::string_view slot) const
{
    return Require(rig ? rig->FindSlot(slot) : Rig::kNone, "slot", slot);
}

int SkeletonAnimation::RequireBone(std::string_view bone) const
{
    return Require(rig ? rig->FindBone(bone) : Rig::kNone, "bone", bone);
}

void SkeletonAnimation::SetAttachment(std::string_view slot, std::string_view attachment)
{
    const Sprite sprite = rig ? rig->FindAttachment(attachment) : Sprite();
    // An unknown name is reported and leaves the slot as it was.
    if (sprite || attachment.empty())
        SetSlotSprite(slot, sprite);
    else
        Require(Rig::kNone, "attachment", attachment);
}

void SkeletonAnimation::SetSlotSprite(std::string_view slot, Sprite sprite)
{
    // Draw reads `looks` afresh each time, so nothing has to be marked stale.
    if (const int index = RequireSlot(slot); index != Rig::kNone)
        looks[index].sprite = std::move(sprite);
}

std::string SkeletonAnimation::GetAttachment(std::string_view slot) const
{
    const int index = RequireSlot(slot);
    return index == Rig::kNone ? "" : looks[index].sprite.Name();
}

void SkeletonAnimation::SetSlotColor(std::string_view slot, Color tint)
{
    if (const int index = RequireSlot(slot); index != Rig::kNone)
        looks[index].tint = tint;
}

Affine SkeletonAnimation::BoneToWorld(std::string_view bone)
{
    const int index = RequireBone(bone);
    // Also taken without a rig, which UpdateBones could not do without.
    if (index == Rig::kNone)
        return object().ToWorld();
    UpdateBones();
    Affine local = bones[index];
    // Only the origin is a length in pixels; the axes are plain ratios. At 0.01 units to a pixel,
    // (50, 20) becomes (0.5, 0.2).
    local.origin *= UnitsPerPixel();
    return object().ToWorld() * local;
}

Pose& SkeletonAnimation::BonePose(std::string_view bone)
{
    const int index = RequireBone(bone);
    if (index == Rig::kNone)
        return noSuchBone;
    // Brought up to date first, or a pending rebuild would wipe out the caller's change. The bones
    // are marked in advance because the caller writes after this returns. The reference should not
    // be kept past the next rebuild, which refills the vector.
    UpdatePose();
    bonesStale = true;
    return pose.bones[index];
}

void SkeletonAnimation::Simulate()
{
    for (Track& track : tracks)
        track.Advance(DeltaTime() * timeScale);
    // Must come before `afterPose`: marked afterwards, the listeners' edits to the bones would be
    // thrown away.
    poseStale = true;
    afterPose();
}

void SkeletonAnimation::UpdatePose()
{
    if (!std::exchange(poseStale, false))
        return;
    pose.bones.clear();
    for (const Rig::Bone& bone : rig->bones)
        pose.bones.push_back(bone.rest);
    pose.slots.assign(rig->slots.size(), {});
    // In index order, each track starting from what the lower ones left.
    for (const Track& track : tracks)
        track.Apply(*rig, pose);
    bonesStale = true;
}

void SkeletonAnimation::UpdateBones()
{
    UpdatePose();
    if (!std::exchange(bonesStale, false))
        return;
    bones.resize(pose.bones.size());
    // Parents come first in the rig, so `bones[parent]` is already done.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const int parent = rig->bones[i].parent;
        const Affine local = pose.bones[i].ToAffine();
        bones[i] = parent == Rig::kNone ? local : bones[parent] * local;
    }
}

void SkeletonAnimation::Draw(Painter& painter)
{
    if (!rig)
        return;
    UpdateBones();
    drawOrder.resize(looks.size());
    std::iota(drawOrder.begin(), drawOrder.end(), 0);
    // A slot that is moved onto another's place passes it.
    std::ranges::sort(drawOrder, {}, [this](int slot) {
        // Of four slots, slot 1 with order 2 gets (3, 2) and follows slot 3 with (3, 0): 0, 2, 3,
        // 1. Slot 3 with order -2 gets (1, -2) and goes before slot 1. No two slots can tie.
        return std::pair(slot + pose.slots[slot].order, pose.slots[slot].order);
    });

    const Affine fromPixels = Affine::From(Vec2(0), 0, Vec2(UnitsPerPixel()));
    const Affine toPixels = Affine::From(Vec2(0), 0, Vec2(kPixelsPerUnit));
    for (const int index : drawOrder) {
        const RigPose::Slot& posed = pose.slots[index];
        const Rig::Slot& slot = rig->slots[index];
        // A keyed sprite may itself be empty, which hides the slot; a null pointer means that no
        // key applies.
        const Sprite& sprite = posed.attachment ? *posed.attachment : looks[index].sprite;
        const Color tint = color * looks[index].tint * kWhite.WithAlpha(slot.alpha * posed.alpha);
        // Read from the right: sprite units to pixels, then slot, bone and back to this object's
        // units.
        if (sprite && tint.a > 0)
            painter.Draw(sprite, tint, fromPixels * bones[slot.bone] * slot.placement * toPixels);
    }
}

std::optional<Rect> SkeletonAnimation::LocalBounds() const
{
    // The reach is a radius that holds for every pose, so no bones need working out here.
    return Rect::Around(Vec2(0), Vec2(rig ? 2 * rig->reach * UnitsPerPixel() : 0));
}

void BoneFollower::Follow(Ref<SkeletonAnimation> newSkeleton, std::string newBone)
{
    skeleton = newSkeleton;
    bone = std::move(newBone);
    LateTick();
}

void BoneFollower::Prepare()
{
    if (const Ref<Object> parent = object().Parent(); parent && !skeleton)
        skeleton = parent->GetInParent<SkeletonAnimation>();
}

void BoneFollower::LateTick()
{
    if (!skeleton || bone.empty())
        return;
    const Ref<Object> parent = object().Parent();
    // Without a parent, local and world space are the same.
    const Affine local =
        (parent ? parent->ToWorld().Inverse() : Affine()) * skeleton->BoneToWorld(bone);
    object().SetLocalPosition(local.origin);
    // Going by the bone's y axis keeps a thing upright in the hand of a mirrored figure.
    if (followRotation)
        object().SetLocalRotation(glm::degrees(std::atan2(-local.y.x, local.y.y)));
    if (followScale) {
        // Mirroring goes on x, to agree with a rotation taken from y. Axes (-2, 0) and (0, 3) give
        // a determinant of -6, no rotation and the scale (-2, 3).
        const float mirror = local.Determinant() < 0 ? -1 : 1;
        object().SetLocalScale({glm::length(local.x) * mirror, glm::length(local.y)});
    }
}

} // namespace dewdrop
