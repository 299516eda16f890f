/*
 * Turns a rig's JSON, which refers to things by name, into data that refers to them by index. Read
 * parses the file into the source structs, then resolves sheets, bones, slots and animations in
 * that order, because each looks up names among those before it. Unknown names are reported to the
 * reader and reading goes on with the rest. The reach is worked out last, from the finished rig.
 */
#include "platform/skeleton/Rig.h"

#include "platform/scene/Resource.h"

namespace dewdrop {

namespace {

// The file as it is written, with names where the rig has indices and sprites.

struct Placed {
    Pose ToPose() const { return {{x, y}, rotation, {scaleX, scaleY}}; }

    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct BoneSource : Placed {
    DEW_RECORD(name, parent, x, y, rotation, scaleX, scaleY)
    std::string name, parent;
};

struct SlotSource : Placed {
    DEW_RECORD(name, bone, attachment, alpha, x, y, rotation, scaleX, scaleY)
    std::string name, bone, attachment;
    float alpha = 1;
};

struct SlotKeysSource {
    DEW_RECORD(attachment, alpha, order)
    Keys<std::string> attachment;
    Keys<float> alpha;
    Keys<int> order;
};

struct AnimationSource {
    DEW_RECORD(duration, bones, slots, events)
    float duration = 0;
    OrderedMap<std::string, PoseKeys> bones;
    OrderedMap<std::string, SlotKeysSource> slots;
    Keys<std::string> events;
};

struct RigSource {
    DEW_RECORD(sheets, bones, slots, include, animations)
    std::vector<std::string> sheets, include;
    std::vector<BoneSource> bones;
    std::vector<SlotSource> slots;
    OrderedMap<std::string, AnimationSource> animations;
};

// Of two items with the same name the first is found, and the later one cannot be reached by name.
template <class Item>
int IndexOf(const std::vector<Item>& items, std::string_view name)
{
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? Rig::kNone : static_cast<int>(found - items.begin());
}

// The indices of slots and animation keys later subscript vectors, so callers add those items only
// when this is true: a stored -1 would reach before the start.
bool Known(int index, std::string_view kind, std::string_view name, Reader& reader)
{
    return index != Rig::kNone || reader.Fail(fmt::format("unknown {} \"{}\"", kind, name));
}

Sprite ResolveAttachment(const Rig& rig, const std::string& name, Reader& reader)
{
    const Sprite sprite = rig.FindAttachment(name);
    // An empty name is a valid way to show nothing. Only a name that was written and not found is
    // an error, and both give an empty sprite.
    if (!sprite && !name.empty())
        reader.Fail(fmt::format("no sheet of the rig has \"{}\"", name));
    return sprite;
}

void AddAnimations(Rig& rig, const RigSource& source, Reader& reader)
{
    for (const auto& [name, written] : source.animations) {
        const Reader::Step step(reader, name);
        Rig::Animation animation{name, written.duration, {}, {}, written.events};
        for (const auto& [bone, keys] : written.bones) {
            if (Known(rig.FindBone(bone), "bone", bone, reader))
                animation.bones.emplace_back(rig.FindBone(bone), keys);
        }
        for (const auto& [slot, keys] : written.slots) {
            Rig::SlotKeys resolved{rig.FindSlot(slot), {}, keys.alpha, keys.order};
            // Resolved before the slot itself is checked, so unknown attachments are reported even
            // under an unknown slot.
            for (const auto& key : keys.attachment.keys)
                resolved.attachment.keys.push_back(
                    {key.time, ResolveAttachment(rig, key.value, reader)});
            if (Known(resolved.slot, "slot", slot, reader))
                animation.slots.push_back(std::move(resolved));
        }
        rig.animations.push_back(std::move(animation));
    }
}

// An empty track gives `atLeast` back, which lets calls be nested to take the largest of several
// tracks. Sizes count without their sign, as a mirrored bone reaches just as far.
float Largest(const Keys<float>& track, float atLeast)
{
    for (const auto& key : track.keys)
        atLeast = std::max(atLeast, std::abs(key.value));
    return atLeast;
}

/// Supposes every chain of bones stretched out straight, with the largest picture at its end.
float ReachOf(const Rig& rig)
{
    std::vector<float> travel(rig.bones.size(), 0), growth(rig.bones.size(), 1);
    for (const Rig::Animation& animation : rig.animations) {
        for (const auto& [bone, keys] : animation.bones) {
            // The sum is never less than the true distance: keys of up to 3 and 4 count as 7,
            // where the diagonal is 5.
            travel[bone] = std::max(travel[bone], Largest(keys.x, 0) + Largest(keys.y, 0));
            growth[bone] =
                Largest(keys.scale, Largest(keys.scaleX, Largest(keys.scaleY, growth[bone])));
        }
    }
    float picture = 0;
    for (const auto& [name, sprite] : rig.attachments) {
        // Takes the farther side on each axis. Bounds from (-1, -3) to (2, 1) give the corner (2,
        // 3), at least as far out as any real corner.
        const Vec2 corner = glm::max(glm::abs(sprite.Bounds().min), glm::abs(sprite.Bounds().max));
        picture = std::max(picture, glm::length(corner) * kPixelsPerUnit);
    }
    std::vector<float> reach(rig.bones.size(), 0);
    for (const Rig::Slot& slot : rig.slots) {
        const float size = std::max(glm::length(slot.placement.x), glm::length(slot.placement.y));
        reach[slot.bone] =
            std::max(reach[slot.bone], glm::length(slot.placement.origin) + picture * size);
    }
    float whole = 0;
    // Runs backwards because parents come first: a bone's reach includes all its children before
    // it is passed on. A child 10 from its parent with a reach of 5 and size 1 passes on 15. If
    // that parent is 20 from the origin with size 2 and no travel, the whole becomes 20 + 15 * 2 =
    // 50.
    for (int i = static_cast<int>(rig.bones.size()) - 1; i >= 0; --i) {
        const Rig::Bone& bone = rig.bones[i];
        const float size =
            growth[i] * std::max(std::abs(bone.rest.scale.x), std::abs(bone.rest.scale.y));
        float& outer = bone.parent == Rig::kNone ? whole : reach[bone.parent];
        outer = std::max(outer, glm::length(bone.rest.position) + travel[i] + reach[i] * size);
    }
    return whole;
}

} // namespace

RigPtr Rig::Load(std::string_view path)
{
    return LoadResource<Rig>(path);
}

void Rig::Read(const Json& json, Reader& reader)
{
    RigSource source;
    ReadValue(json, source, reader);

    for (const std::string& sheet : source.sheets) {
        const auto sprites = Sprite::AllOf(sheet);
        if (sprites.empty())
            reader.Fail(fmt::format("unknown sheet \"{}\"", sheet));
        // emplace keeps what is already there, so for a name found in two sheets the sheet listed
        // first wins.
        for (const Sprite& sprite : sprites)
            attachments.emplace(sprite.Name(), sprite);
    }
    for (const BoneSource& bone : source.bones) {
        const Reader::Step step(reader, bone.name);
        // Only bones already added can be found, so a parent must be written before its children.
        // ReachOf and the skeleton's UpdateBones rely on that order. A bone with an unknown parent
        // is reported and becomes a root.
        if (!bone.parent.empty())
            Known(FindBone(bone.parent), "bone", bone.parent, reader);
        bones.push_back({bone.name, FindBone(bone.parent), bone.ToPose()});
    }
    for (const SlotSource& slot : source.slots) {
        const Reader::Step step(reader, slot.name);
        // A slot on an unknown bone is left out, so animation keys for it are then reported as
        // well.
        if (Known(FindBone(slot.bone), "bone", slot.bone, reader))
            slots.push_back({slot.name, FindBone(slot.bone), slot.ToPose().ToAffine(), slot.alpha,
                             ResolveAttachment(*this, slot.attachment, reader)});
    }

    AddAnimations(*this, source, reader);
    for (const std::string& included : source.include) {
        const Reader::Step step(reader, included);
        RigSource more;
        if (const auto moreJson = Content::ReadJson(fmt::format("{}/{}.json", kFolder, included)))
            ReadValue(*moreJson, more, reader);
        // Only animations are taken from an included file, and their names are resolved against
        // this rig's bones and slots. Its own `include` list is not followed. They are added after
        // the rig's own, so FindAnimation prefers the rig's on a shared name.
        AddAnimations(*this, more, reader);
    }
    // Has to follow the includes, since their animations may also stretch the bones.
    reach = ReachOf(*this);
}

int Rig::FindBone(std::string_view name) const
{
    return IndexOf(bones, name);
}

int Rig::FindSlot(std::string_view name) const
{
    return IndexOf(slots, name);
}

const Rig::Animation* Rig::FindAnimation(std::string_view name) const
{
    const int index = IndexOf(animations, name);
    return index == kNone ? nullptr : &animations[index];
}

Sprite Rig::FindAttachment(std::string_view name) const
{
    const auto found = attachments.find(name);
    return found == attachments.end() ? Sprite() : found->second;
}

bool Codec<RigPtr>::Read(const Json& json, RigPtr& rig, Reader& reader)
{
    if (!ReadResource(json, rig, reader))
        return false;
    // Keys or SetAttachment may show any of them later, so all are offered for loading ahead, not
    // just those the slots start with.
    for (const auto& [name, sprite] : rig->attachments)
        sprite.AddWarmUp(reader);
    return true;
}

} // namespace dewdrop
