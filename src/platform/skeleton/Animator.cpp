/*
 * Plays keyed motion on an object and those below it. Simulate moves the time on and hands it to
 * Seek, which poses the objects, so stepping to a time and jumping to it take the same path.
 * TargetAt resolves each track's path once and keeps the object found with the pose it had then.
 * That rest pose is given to the keys and is what Reset puts back.
 */
#include "platform/skeleton/Animator.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Resource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace dewdrop {

namespace {

Pose PoseOf(const Object& object)
{
    return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
}

/// Only what is keyed is touched, which leaves the rest to tweens and to the game.
void ApplyPose(const PoseKeys& keys, float time, const Pose& rest, Object& object)
{
    Pose pose = PoseOf(object);
    keys.Apply(time, rest, pose);
    object.SetLocalPosition(pose.position);
    object.SetLocalRotation(pose.rotation);
    object.SetLocalScale(pose.scale);
}

void SetAlpha(Object& object, float alpha)
{
    // A group wins: an object with both keeps its renderer's own alpha.
    if (const auto group = object.Get<CanvasGroup>())
        group->alpha = alpha;
    else if (const auto renderer = object.Get<Renderer>())
        renderer->color.a = alpha;
}

void SetSprite(Object& object, const Sprite& sprite)
{
    if (const auto renderer = object.Get<SpriteRenderer>())
        renderer->sprite = sprite;
    else if (const auto image = object.Get<Image>())
        image->sprite = sprite;
}

} // namespace

DEW_REGISTER(Animator)

ClipPtr Clip::Load(std::string_view path)
{
    return LoadResource<Clip>(path);
}

bool Codec<ClipPtr>::Read(const Json& json, ClipPtr& clip, Reader& reader)
{
    return ReadResource(json, clip, reader);
}

void Animator::Loaded()
{
    Check(clip);
    for (const auto& [name, named] : clips)
        Check(named);
}

void Animator::Check(const ClipPtr& checked) const
{
    if (!checked)
        return;
    for (const auto& [path, keys] : checked->tracks) {
        if (!Find(path))
            ReportError("the clip \"{}\" finds no \"{}\" under \"{}\"", checked->path, path,
                        object().Path());
    }
}

void Animator::Activate()
{
    if (playOnActivate)
        Play();
}

void Animator::Play()
{
    Play(clip);
}

void Animator::Play(std::string_view name)
{
    if (const ClipPtr* named = clips.Find(std::string(name)))
        Play(*named);
    else
        ReportError("\"{}\" has no clip \"{}\"", object().Path(), name);
}

void Animator::Play(ClipPtr chosen)
{
    current = std::move(chosen);
    // A null clip may be chosen. It leaves nothing playing, and the test of `playing` below then
    // guards `current->loop`.
    playing = current != nullptr;
    // The first step shows it: whoever has just made the object may be about to place it.
    time = playing && randomStart && current->loop ? Random::Range(0.0f, current->duration) : 0;
}

void Animator::Reset()
{
    Stop();
    // Targets build up over all clips played, so objects moved by an earlier clip go back too.
    // Alpha, sprite and active state stay as they are.
    for (const auto& [path, target] : targets) {
        if (!target.object)
            continue;
        target.object->SetLocalPosition(target.rest.position);
        target.object->SetLocalRotation(target.rest.rotation);
        target.object->SetLocalScale(target.rest.scale);
    }
}

float Animator::Duration() const
{
    const ClipPtr& which = current ? current : clip;
    return which ? which->duration : 0;
}

void Animator::Simulate()
{
    if (!playing)
        return;
    const float next = time + DeltaTime() * speed;
    const bool ends = !current->loop && next >= current->duration;
    // Stored before Seek and onComplete, since either may run code that calls Play; stored later,
    // it would stop the new clip.
    playing = !ends;
    Seek(next);
    if (ends)
        onComplete();
}

void Animator::Seek(float seconds)
{
    // Switching an object on runs game code, which may play another clip.
    const ClipPtr shown = current;
    if (!shown)
        return;
    // A loop of 2 seconds sought at 5 shows 1. The test for a zero duration keeps fmod from giving
    // NaN.
    time = shown->loop && shown->duration > 0 ? std::fmod(seconds, shown->duration) : seconds;
    for (const auto& [path, keys] : shown->tracks) {
        // A copy, because TargetAt returns a reference into `targets`, which grows with each new
        // path.
        const Target target = TargetAt(path);
        if (!target.object)
            continue;
        ApplyPose(keys, time, target.rest, *target.object);
        if (keys.alpha)
            SetAlpha(*target.object, Sample(keys.alpha, time, 1));
        if (keys.sprite)
            SetSprite(*target.object, keys.sprite.KeyAt(time).value);
        // Comes last, so that an object is already posed when it wakes.
        if (keys.active)
            target.object->SetActive(keys.active.KeyAt(time).value);
    }
}

const Animator::Target& Animator::TargetAt(const std::string& path)
{
    if (const Target* known = targets.Find(path))
        return *known;
    const Ref<Object> found = Find(path);
    // A path that finds nothing is stored too, with an empty object, so the search is not repeated
    // at every step. An object added there later is not picked up.
    return targets[path] = {found, found ? PoseOf(*found) : Pose()};
}

} // namespace dewdrop
