#pragma once

#include "platform/scene/Template.h"

#include <memory>
#include <optional>
#include <vector>

namespace dewdrop {

/// Makes the objects of one template: first the whole tree, then every field, and no hook until
/// both are done.
class TreeBuilder {
public:
    struct Placement {
        Vec3 position;
        float rotation;
    };

    /// With `warmUps`, what the fields would like loaded ahead is gathered there.
    explicit TreeBuilder(std::vector<Reader::WarmUp>* warmUps = nullptr) : warmUps(warmUps) {}

    /// A tree that is not in the scene, and asleep. `source` must not be empty.
    std::unique_ptr<Object> Build(const Template& source);
    Ref<Object> Instantiate(const Template& source, Ref<Object> parent,
                            std::optional<Placement> placement);

    static void AnnounceLoaded(Object& top);

private:
    static std::unique_ptr<Object> MakeObjects(const Blueprint& blueprint);
    static void ReadFields(const Blueprint& blueprint, Object& object, Reader& reader);
    std::unique_ptr<Object> CopyObjects(const Object& original);

    std::vector<Reader::WarmUp>* warmUps;
    CopyMap copies;
    std::vector<std::pair<Component*, Component*>> copiedComponents;
};

} // namespace dewdrop
