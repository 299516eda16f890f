/*
 * Keeps the tree of objects: who owns whom, sibling order, activity and placement. An object is
 * owned by the list in its parent, and changes parent by a detach followed by an adoption. Local
 * setters store their value and mark the object and its descendants stale; the matrix is rebuilt
 * from the parent's when it is next read. World setters convert through the parent and end in the
 * local ones. Activity changes, newly added components and destruction are handed to the current
 * scene.
 */
#include "platform/scene/Object.h"

#include "platform/core/Strings.h"
#include "platform/scene/Scene.h"

namespace dewdrop {

namespace {

/// A mirror turns everything below it the other way round.
float TurnDirection(const Object& parent)
{
    const Vec2 scale = parent.WorldScale();
    // Only one negative factor mirrors: (-1, 1) gives -1, while (-1, -1) is a half turn and gives
    // 1.
    return scale.x * scale.y < 0 ? -1.0f : 1.0f;
}

} // namespace

Ref<Object> Object::Create(std::string name, Ref<Object> parent)
{
    Object& home = parent ? *parent : Scene::Current().Root();
    Object& made = home.Adopt(std::make_unique<Object>(std::move(name)));
    // A new object is switched on itself and has no components yet, so it can take its parent's
    // state without a refresh.
    made.activeInTree = home.activeInTree;
    return &made;
}

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() = default;

std::string Object::Path() const
{
    const Ref<Object> above = Parent();
    return above ? above->Path() + "/" + name : name;
}

void Object::SetActive(bool active)
{
    if (std::exchange(activeSelf, active) != active)
        Scene::Current().Refresh(*this);
}

void Object::Destroy()
{
    Scene::Current().doomedObjects.emplace_back(this);
}

void Object::DestroyNow()
{
    Scene::Current().DestroyNow(*this);
}

void Object::KeepAcrossScenes()
{
    SetParent(nullptr);
    persistent = true;
}

Ref<Object> Object::Parent() const
{
    return parent == &Scene::Current().Root() ? nullptr : parent;
}

void Object::SetParent(Ref<Object> newParent, Keep keep)
{
    Object& home = newParent ? *newParent : Scene::Current().Root();
    // An object with no parent, such as the root, cannot be moved, and neither can a dying one.
    if (&home == parent || !parent || dying)
        return;
    // Going below itself or a descendant would cut the branch off from the root and leave it
    // owning itself.
    if (home.IsWithin(this))
        return ReportError("\"{}\" cannot become a child of itself", Path());

    // Read before the move, because afterwards these would be worked out through the new parent.
    const Vec3 worldPosition = Position();
    const float worldRotation = Rotation();
    const Vec2 worldScale = WorldScale();
    home.Adopt(Detach());
    if (keep == Keep::World) {
        const Vec2 above = home.WorldScale();
        // World scale 6 below a parent scaled by 2 becomes 3. An axis that is 0 above cannot be
        // divided by and keeps its local scale. Writing the field directly is enough, as the
        // adoption has left the placement stale.
        scale = {above.x == 0 ? scale.x : worldScale.x / above.x,
                 above.y == 0 ? scale.y : worldScale.y / above.y};
        SetRotation(worldRotation);
        SetPosition(worldPosition);
    }
    // The list is a snapshot, so a hook may add or destroy components; those destroyed on the way
    // are skipped.
    for (const auto& component : GetAll<Component>()) {
        if (component)
            component->Reparented();
    }
    Scene::Current().Refresh(*this);
}

bool Object::IsWithin(Ref<const Object> ancestor) const
{
    return ancestor == this || (parent && parent->IsWithin(ancestor));
}

Ref<Object> Object::Child(int index) const
{
    return index >= 0 && index < ChildCount() ? children[index].get() : nullptr;
}

std::vector<Ref<Object>> Object::Children() const
{
    std::vector<Ref<Object>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children)
        snapshot.emplace_back(child.get());
    return snapshot;
}

int Object::SiblingIndex() const
{
    int index = 0;
    // The scan has no end check: it relies on a parent always listing its child.
    while (parent && parent->children[index].get() != this)
        ++index;
    return index;
}

void Object::SetSiblingIndex(int index)
{
    if (!parent)
        return;
    const auto from = parent->children.begin() + SiblingIndex();
    const auto to = parent->children.begin() + Clamp(index, 0, parent->ChildCount() - 1);
    // Rotating keeps the other siblings in order. In A B C D, moving D to 1 gives A D B C, and
    // moving A to 2 gives B C A D.
    if (to < from)
        std::rotate(to, from, from + 1);
    else
        std::rotate(from, from + 1, to + 1);
}

void Object::SetAsLastSibling()
{
    // One past the end; the clamp brings it back to the last place.
    SetSiblingIndex(parent ? parent->ChildCount() : 0);
}

Ref<Object> Object::Find(std::string_view path) const
{
    auto* at = const_cast<Object*>(this);
    for (const std::string_view step : Split(path, '/')) {
        if (step == "..") {
            // Above a top object this is empty, so a path cannot reach the nameless root from
            // below.
            at = at->Parent().get();
        } else if (step != "." && !step.empty()) {
            // Among children of the same name the first one wins.
            const auto child = std::find_if(at->children.begin(), at->children.end(),
                                            [step](const auto& c) { return c->name == step; });
            at = child == at->children.end() ? nullptr : child->get();
        }
        if (!at)
            break;
    }
    return at;
}

Ref<Object> Object::FindDeep(std::string_view wanted) const
{
    for (const auto& child : children) {
        if (child->name == wanted)
            return child.get();
        if (const Ref<Object> found = child->FindDeep(wanted))
            return found;
    }
    return {};
}

void Object::Walk(Search search, const std::function<void(Object&)>& visit)
{
    visit(*this);
    for (const auto& child : children) {
        if (search == Search::All || child->activeSelf)
            child->Walk(search, visit);
    }
}

void Object::SetLocalPosition(Vec3 local)
{
    position = local;
    MarkPlacementStale();
}

Vec3 Object::Position() const
{
    // Must come before `worldZ` is read, since it refreshes both.
    const Vec2 origin = ToWorld().origin;
    return {origin, worldZ};
}

void Object::SetPosition(Vec3 world)
{
    SetLocalPosition(parent ? Vec3(parent->WorldToLocal(world), world.z - parent->Position().z)
                            : world);
}

void Object::SetPosition(Vec2 world)
{
    SetLocalPosition(parent ? parent->WorldToLocal(world) : world);
}

void Object::SetLocalRotation(float degrees)
{
    rotation = degrees;
    MarkPlacementStale();
}

float Object::Rotation() const
{
    return parent ? parent->Rotation() + rotation * TurnDirection(*parent) : rotation;
}

void Object::SetRotation(float degrees)
{
    // The inverse of `Rotation`. Below a mirrored parent at 30, a world rotation of 20 is stored
    // as (20 - 30) * -1 = 10, and reads back as 30 - 10.
    SetLocalRotation(parent ? (degrees - parent->Rotation()) * TurnDirection(*parent) : degrees);
}

void Object::SetLocalScale(Vec2 local)
{
    scale = local;
    MarkPlacementStale();
}

Vec2 Object::WorldScale() const
{
    return parent ? parent->WorldScale() * scale : scale;
}

Component* Object::Attach(detail::NewComponent made)
{
    made.component->holder = this;
    made.component->frameHooks = made.hooks;
    return components.emplace_back(std::move(made.component)).get();
}

Component* Object::AddAndWake(detail::NewComponent made)
{
    Component* component = Attach(std::move(made));
    component->Loaded();
    Scene::Current().Refresh({component});
    return component;
}

Object& Object::Adopt(std::unique_ptr<Object> child)
{
    child->parent = this;
    child->MarkPlacementStale();
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach()
{
    const auto place = parent->children.begin() + SiblingIndex();
    // Taken out before the erase, which would otherwise destroy this object. Dropping the returned
    // pointer destroys it too.
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

void Object::MarkPlacementStale()
{
    // Whatever is below a stale object is stale already.
    if (std::exchange(placementStale, true))
        return;
    for (const auto& child : children)
        child->MarkPlacementStale();
}

void Object::UpdatePlacement() const
{
    const Affine local = Affine::From(position, rotation, scale);
    // Asking the parent first refreshes everything above, so a fresh object never has a stale
    // ancestor, and the parent's `worldZ` is current on the next line.
    toWorld = parent ? parent->ToWorld() * local : local;
    worldZ = parent ? parent->worldZ + position.z : position.z;
    placementStale = false;
}

} // namespace dewdrop
