#pragma once

#include "platform/render/DrawScope.h"
#include "platform/render/frame/DrawList.h"

#include <unordered_map>

namespace dewdrop {

class Camera;
class Renderer;
class SortingGroup;
class SpriteMask;

/// Finds the renderers that a camera sees, sorts them, and has them draw. `DrawOrder` states the
/// same order for two single objects.
class FrameBuilder {
public:
    /// The list is good until the next call, and for as long as the tree stays as it is. A
    /// `widening` above 1 takes in that much more of the world around the camera's view, as if
    /// the camera saw it.
    const DrawList& Build(const Camera& camera, const Rect& pixels, Vec2 widening = Vec2(1));
    /// What the camera would draw of the object and its descendants, were nothing else there and
    /// nothing above them faded out, as a panel that fades in is. Good until the next call.
    const DrawList& BuildUnder(const Object& root, const Camera& camera, Vec2 widening = Vec2(1));

private:
    static constexpr int kNone = -1;

    enum class Role { Other, Renderer, Group, Scope, Mask };

    /// What an object takes over from its parent.
    struct Context {
        DrawInheritance inherited;
        int group = 0;
        /// The set of the nearest mask that clips its children.
        int maskSet = kNone;
    };

    /// A renderer or a whole group, as a member of a group.
    struct Member {
        int sortingOrder;
        float nearness;
        std::size_t treeOrder;
        Renderer* renderer;
        /// For a group, `context.group` is that group.
        Context context;
    };

    struct Group {
        int parent = kNone;
        bool byDepth = true;
        int maskSet = kNone;
        std::vector<Member> members;

        void Add(const Object& object, int sortingOrder, Renderer* renderer, const Context& context)
        {
            const float nearness = byDepth ? -object.Position().z : 0;
            members.push_back({sortingOrder, nearness, members.size(), renderer, context});
        }
    };

    void BuildFrom(const Object& root, const Camera& camera, const Rect& pixels, Vec2 widening);
    Role RoleOf(const Component& component);
    void Collect(const Object& object, Context context);
    void Enter(const SortingGroup& group, Context& context);
    void AddMask(const SpriteMask& mask, Context& context);
    void AddRenderer(Renderer& renderer, const Context& context);
    int NewGroup(int parent, bool byDepth);
    void DrawGroup(int group);
    void DrawRenderer(Renderer& renderer, const Context& context);

    const Camera* camera = nullptr;
    /// Whether what a fade hides is taken in too.
    bool seesFaded = false;
    DrawList list;
    /// Those past `groupCount` are kept for their memory.
    std::vector<Group> groups;
    int groupCount = 0;
    int maskSetCount = 0;
    /// Casting every component in the scene each frame would cost more than all the rest.
    std::unordered_map<const std::type_info*, Role> roles;
};

} // namespace dewdrop
