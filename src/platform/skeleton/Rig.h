#pragma once

#include "platform/render/Sprite.h"
#include "platform/tween/Keys.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dewdrop {

/// A file of `assets/rigs`: bones, slots and animations, in pixels. See docs/formats.md.
struct Rig {
    static constexpr std::string_view kFolder = "rigs";
    static constexpr int kNone = -1;

    struct Bone {
        std::string name;
        int parent = kNone;
        Pose rest;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        Affine placement;
        float alpha = 1;
        Sprite attachment;
    };
    struct SlotKeys {
        int slot = 0;
        Keys<Sprite> attachment;
        Keys<float> alpha;
        Keys<int> order;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<std::pair<int, PoseKeys>> bones;
        std::vector<SlotKeys> slots;
        Keys<std::string> events;
    };

    static std::shared_ptr<const Rig> Load(std::string_view path);
    void Read(const Json& json, Reader& reader);

    // Each gives `kNone`, null or an empty sprite for an unknown name.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
    Sprite FindAttachment(std::string_view name) const;

    std::string path;
    std::vector<Bone> bones; ///< Parents first.
    std::vector<Slot> slots; ///< Back to front.
    std::vector<Animation> animations;
    std::map<std::string, Sprite, std::less<>> attachments;
    /// Nothing is ever drawn farther from the origin than this.
    float reach = 0;
};

using RigPtr = std::shared_ptr<const Rig>;

template <>
struct Codec<RigPtr> {
    static bool Read(const Json& json, RigPtr& rig, Reader& reader);
};

} // namespace dewdrop
