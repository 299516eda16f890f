/*
 * Turns a tree of objects into one camera's draw list in two passes. The first walks the tree,
 * hands each object's fade, clip, group and mask set down to its children, and files renderers in
 * groups; masks go into the list at once. The second starts at the top group, sorts each group's
 * members and draws them, going into a nested group where it stands in the order. Both passes
 * share the groups, which are referred to by index and last for one build. The list has to be
 * reset before the walk, which culls against its view.
 */
#include "platform/render/frame/FrameBuilder.h"

#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteMask.h"
#include "platform/scene/Scene.h"

namespace dewdrop {

const DrawList& FrameBuilder::Build(const Camera& viewer, const Rect& pixels, Vec2 widening)
{
    seesFaded = false;
    BuildFrom(Scene::Current().Root(), viewer, pixels, widening);
    return list;
}

const DrawList& FrameBuilder::BuildUnder(const Object& root, const Camera& viewer, Vec2 widening)
{
    seesFaded = true;
    BuildFrom(root, viewer, viewer.PixelRect(), widening);
    return list;
}

void FrameBuilder::BuildFrom(const Object& root, const Camera& viewer, const Rect& pixels,
                             Vec2 widening)
{
    camera = &viewer;
    // The camera is given width over height, such as 1920 / 1080 = 1.78. Widening keeps the
    // centre: a view 16 units wide, widened by 1.5, takes in 24.
    const Rect view = viewer.WorldRect(pixels.Size().x / pixels.Size().y);
    list.Reset(Rect::Around(view.Center(), view.Size() * widening), pixels, viewer.background);
    groupCount = 0;
    maskSetCount = 0;
    // This has to be the first group made: index 0 is what a default context and `sortAtRoot` take
    // for the top.
    const int top = NewGroup(kNone, true);
    Collect(root, {});
    DrawGroup(top);
}

FrameBuilder::Role FrameBuilder::RoleOf(const Component& component)
{
    // A type goes in as Other first, so one that matches none of the casts is remembered as well.
    const auto [known, isNew] = roles.try_emplace(&typeid(component), Role::Other);
    if (!isNew)
        return known->second;
    if (dynamic_cast<const Renderer*>(&component))
        known->second = Role::Renderer;
    else if (dynamic_cast<const SortingGroup*>(&component))
        known->second = Role::Group;
    else if (dynamic_cast<const DrawScope*>(&component))
        known->second = Role::Scope;
    else if (dynamic_cast<const SpriteMask*>(&component))
        known->second = Role::Mask;
    return known->second;
}

void FrameBuilder::Collect(const Object& object, Context context)
{
    // What changes the context goes first, wherever it stands among the components.
    bool draws = false;
    for (const auto& component : object.OwnedComponents()) {
        const Role role = component->IsLive() ? RoleOf(*component) : Role::Other;
        if (role == Role::Group && camera->offscreen &&
            static_cast<SortingGroup&>(*component).IsOnScreen())
            return;
        if (role == Role::Group)
            Enter(static_cast<SortingGroup&>(*component), context);
        else if (role == Role::Scope)
            static_cast<DrawScope&>(*component).Adjust(context.inherited);
        else if (role != Role::Other)
            draws = true;
    }
    // A fade to nothing ends the walk for the whole subtree, whereas a layer that the camera does
    // not see leaves out only the object itself.
    if (context.inherited.alpha <= 0 && !seesFaded)
        return;
    if (draws && camera->Sees(object.Layer())) {
        for (const auto& component : object.OwnedComponents()) {
            const Role role = component->IsLive() ? RoleOf(*component) : Role::Other;
            if (role == Role::Renderer)
                AddRenderer(static_cast<Renderer&>(*component), context);
            else if (role == Role::Mask)
                AddMask(static_cast<SpriteMask&>(*component), context);
        }
    }
    for (const auto& child : object.OwnedChildren()) {
        // The context goes by value, so what a child changes in it reaches its descendants but not
        // its siblings.
        if (child->ActiveSelf())
            Collect(*child, context);
    }
}

int FrameBuilder::NewGroup(int parent, bool byDepth)
{
    if (groupCount == std::ssize(groups))
        groups.emplace_back();
    Group& group = groups[groupCount];
    // A reused group still holds the values of an earlier build, so each field is set anew.
    group.parent = parent;
    group.byDepth = byDepth;
    group.maskSet = kNone;
    group.members.clear();
    return groupCount++;
}

void FrameBuilder::Enter(const SortingGroup& group, Context& context)
{
    const int parent = group.sortAtRoot ? 0 : context.group;
    // `groups` may move in memory here, so the parent is looked up by index afterwards. The member
    // added next carries the new group in its context, which is where `DrawGroup` finds it.
    context.group = NewGroup(parent, group.SortsByDepth());
    groups[parent].Add(group.object(), group.sortingOrder, nullptr, context);
}

void FrameBuilder::AddMask(const SpriteMask& mask, Context& context)
{
    int& maskSet = mask.clipsChildren ? context.maskSet : groups[context.group].maskSet;
    // A mask that clips its children opens a set of its own. The others in a group share one,
    // which the first of them opens, so their shapes add up.
    if (mask.clipsChildren || maskSet == kNone)
        maskSet = maskSetCount++;
    DrawState state;
    state.stencil = StencilUse::Write;
    state.maskSet = maskSet;
    list.SetState(state);
    Painter(list, mask.object().ToWorld(), 1).Draw(mask.sprite, kWhite);
}

void FrameBuilder::AddRenderer(Renderer& renderer, const Context& context)
{
    if (renderer.color.a <= 0)
        return;
    const Object& object = renderer.object();
    const std::optional<Rect> bounds = renderer.LocalBounds();
    if (bounds && !object.ToWorld().Apply(*bounds).Overlaps(list.View()))
        return;
    groups[context.group].Add(object, renderer.sortingOrder, &renderer, context);
}

void FrameBuilder::DrawGroup(int group)
{
    std::vector<Member>& members = groups[group].members;
    // Lower values are drawn first. In a group by depth, z = 5 gives a nearness of -5 and z = 1
    // gives -1, so the member at 5 goes first and the other over it. No two members share a tree
    // order, so ties are settled the same way each time.
    std::ranges::sort(members, {}, [](const Member& member) {
        return std::tuple(member.sortingOrder, member.nearness, member.treeOrder);
    });
    for (const Member& member : members) {
        if (member.renderer)
            DrawRenderer(*member.renderer, member.context);
        else
            DrawGroup(member.context.group);
    }
}

void FrameBuilder::DrawRenderer(Renderer& renderer, const Context& context)
{
    DrawState state;
    state.clip = context.inherited.clip;
    state.water = renderer.waterLook;
    const bool outside = renderer.maskInteraction == MaskInteraction::Outside;
    int maskSet = context.maskSet;
    if (renderer.maskInteraction != MaskInteraction::None) {
        // The set handed down the tree comes first; without one, the nearest group outwards that
        // has a set gives it.
        for (int at = context.group; at != kNone && maskSet == kNone; at = groups[at].parent)
            maskSet = groups[at].maskSet;
        // With no mask to be found, Inside leaves nothing to show, while Outside draws the
        // renderer whole.
        if (maskSet == kNone && !outside)
            return;
    }
    if (maskSet != kNone) {
        state.stencil = outside ? StencilUse::Outside : StencilUse::Inside;
        state.maskSet = maskSet;
    }
    list.SetState(state);
    Painter painter(list, renderer.object().ToWorld(), context.inherited.alpha);
    renderer.Draw(painter);
}

} // namespace dewdrop
