/*
 * Keeps created objects in lists by key and hands out inactive ones again before it makes new
 * ones. Being active is the sole mark of use: CreateObject switches an object on, MyDestory
 * switches it off, and nothing moves between lists. A routine started in Begin destroys whatever
 * is inactive at each clean-up and then drops the empty keys.
 */
#include "foundation/tools/ObjectPool.h"

#include "foundation/tools/RoutineUtils.h"

namespace dewdrop {

namespace {

constexpr float kCleanUpSeconds = 30;

// An empty reference is not free, so callers can use the object without a further test.
bool IsFree(const Ref<Object>& pooled)
{
    return pooled && !pooled->ActiveSelf();
}

} // namespace

void ObjectPool::Begin()
{
    object().KeepAcrossScenes();
    StartRoutine(CleanPoor());
}

Ref<Object> ObjectPool::CreateObject(const std::string& key, const Template& source, Vec3 position,
                                     float rotation, ObjectOf parent)
{
    Ref<Object> taken = FindUsable(key);
    if (taken) {
        taken->SetPosition(position);
        taken->SetRotation(rotation);
        taken->SetParent(parent);
    } else {
        taken = source.Instantiate(position, rotation, parent);
        if (!taken)
            return {};
        Add(key, taken);
    }
    // Activation comes last, when the object is already in place. It also marks the object as
    // taken; without it the next call would find the same one.
    taken->SetActive(true);
    return taken;
}

Ref<Object> ObjectPool::CreateObject(const Template& source, Vec3 position, ObjectOf parent)
{
    return CreateObject(source, position, 0.0f, parent);
}

Ref<Object> ObjectPool::CreateObject(const Template& source, Vec3 position, float rotation,
                                     ObjectOf parent)
{
    // The template must be tested before its name is read for the key.
    return source ? CreateObject(source.Name(), source, position, rotation, parent) : nullptr;
}

void ObjectPool::MyDestory(ObjectOf used)
{
    if (used)
        used->SetActive(false);
}

void ObjectPool::MyDestory(ObjectOf used, float delaySeconds)
{
    // The pool hosts the wait, not the object being handed back.
    RoutineUtils::ThisDelayCall(this, delaySeconds, [this, used] { MyDestory(used); });
}

void ObjectPool::MyDestory_Key(const std::string& key)
{
    if (!cache.contains(key))
        return;
    // The loop walks a copy, so it stays valid even if deactivating an object leads to a change in
    // the pool's list.
    for (const Ref<Object>& pooled : std::vector(cache[key]))
        MyDestory(pooled);
}

Ref<Object> ObjectPool::FindUsable(const std::string& key)
{
    if (!cache.contains(key))
        return {};
    auto& made = cache[key];
    // Drops the empty references before the search. The result is not marked as taken; the caller
    // has to activate it.
    std::erase(made, nullptr);
    const auto free = std::ranges::find_if(made, IsFree);
    return free == made.end() ? nullptr : *free;
}

void ObjectPool::Add(const std::string& key, Ref<Object> made)
{
    cache[key].push_back(made);
}

Routine ObjectPool::CleanPoor()
{
    for (;;) {
        co_await Seconds(kCleanUpSeconds);
        for (auto& [key, made] : cache) {
            for (const Ref<Object>& pooled : made) {
                // How long an object has been free makes no difference: one handed back a moment
                // ago goes as well as one idle for 29 seconds.
                if (IsFree(pooled))
                    pooled->Destroy();
            }
            std::erase_if(made, IsFree);
        }
        // Keys are removed after the loop, since erasing an entry inside it would invalidate the
        // loop's iterator.
        std::erase_if(cache, [](const auto& entry) { return entry.second.empty(); });
    }
}

} // namespace dewdrop
