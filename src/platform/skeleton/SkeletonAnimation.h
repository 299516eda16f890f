#pragma once

#include "platform/render/Renderer.h"
#include "platform/skeleton/Track.h"

#include <array>

namespace dewdrop {

/// Shows a rig and plays its animations, while its object is active. Everything here also works on
/// a hidden one. An unknown name is reported, except by the `Has` operations.
class SkeletonAnimation : public Renderer {
public:
    DEW_COMPONENT(Renderer, rig, animation, loop, timeScale, defaultMix, randomStart, attachments)

    static constexpr int kTracks = 4;

    const RigPtr& GetRig() const { return rig; }
    /// Starts afresh: at rest, with the rig's own attachments.
    void SetRig(RigPtr newRig);

    // These always give an entry: for an unknown name an empty one, which completes at once.
    Ref<TrackEntry> SetAnimation(int track, std::string_view name, bool looping);
    Ref<TrackEntry> AddAnimation(int track, std::string_view name, bool looping, float delay = 0);
    /// Lets the track's bones go back to rest.
    Ref<TrackEntry> SetEmptyAnimation(int track, float mixDuration = 0);
    void ClearTrack(int track);
    /// Empty when nothing plays there.
    Ref<TrackEntry> Current(int track = 0) const { return tracks.at(track).Current(); }
    bool HasAnimation(std::string_view name) const { return rig && rig->FindAnimation(name); }
    float DurationOf(std::string_view name) const;

    bool HasSlot(std::string_view slot) const { return rig && rig->FindSlot(slot) != Rig::kNone; }
    bool HasAttachment(std::string_view name) const { return rig && rig->FindAttachment(name); }
    /// An empty name empties the slot. While an animation keys the slot, its keys show instead.
    void SetAttachment(std::string_view slot, std::string_view attachment);
    /// Shows any sprite there, the rig's own or not.
    void SetSlotSprite(std::string_view slot, Sprite sprite);
    /// The name last set; empty for an empty slot.
    std::string GetAttachment(std::string_view slot) const;
    void SetSlotColor(std::string_view slot, Color tint);

    /// From the bone's space, in this object's units, to the world.
    Affine BoneToWorld(std::string_view bone);
    /// The bone's pose on its parent, in pixels. A change lasts for this frame, and belongs in
    /// `afterPose`.
    Pose& BonePose(std::string_view bone);

    void Loaded() override;
    void Simulate() override;
    void Draw(Painter& painter) override;
    std::optional<Rect> LocalBounds() const override;

    /// Each frame, when the animations have posed the bones and before anything follows them.
    Event<> afterPose;
    float timeScale = 1;
    /// The `mixDuration` that new entries start with.
    float defaultMix = 0.2f;

protected:
    virtual float UnitsPerPixel() const { return 1 / kPixelsPerUnit; }

private:
    struct SlotLook {
        Sprite sprite;
        Color tint;
    };

    std::shared_ptr<TrackEntry> NewEntry(std::string_view name, bool looping) const;
    int Require(int index, std::string_view kind, std::string_view name) const;
    int RequireSlot(std::string_view slot) const;
    int RequireBone(std::string_view bone) const;
    void UpdatePose();
    void UpdateBones();

    RigPtr rig;
    // What a template starts it with.
    std::string animation;
    bool loop = true;
    bool randomStart = false;
    OrderedMap<std::string, std::string> attachments;

    std::array<Track, kTracks> tracks;
    std::vector<SlotLook> looks;
    // Worked out only when somebody looks, so a skeleton off screen costs next to nothing.
    RigPose pose;
    std::vector<Affine> bones;
    std::vector<int> drawOrder;
    bool poseStale = true;
    bool bonesStale = true;
    Pose noSuchBone;
};

/// The same in a canvas, where a unit is a pixel.
class SkeletonGraphic final : public SkeletonAnimation {
public:
    DEW_COMPONENT(SkeletonAnimation)

private:
    float UnitsPerPixel() const override { return 1; }
};

/// Keeps its object on a bone, leaving its z alone.
class BoneFollower final : public Component {
public:
    DEW_COMPONENT(Component, skeleton, bone, followRotation, followScale)

    /// Binds it, and moves there at once.
    void Follow(Ref<SkeletonAnimation> newSkeleton, std::string newBone);

    void Prepare() override;
    void LateTick() override;

    /// Without one, the nearest above.
    Ref<SkeletonAnimation> skeleton;
    std::string bone;
    bool followRotation = true;
    /// Takes the bone's size and mirroring too.
    bool followScale = false;
};

} // namespace dewdrop
