#pragma once

#include "foundation/core/SceneSingleton.h"

#include <map>
#include <string>
#include <vector>

namespace dewdrop {

/// Hands out instances of templates for reuse. Whoever deactivates one hands it back; it returns
/// exactly as it was left, and is destroyed if it is still free at the next clean-up.
class ObjectPool final : public SceneSingleton<ObjectPool> {
public:
    /// An active object. All objects of one key are interchangeable, whatever their templates.
    Ref<Object> CreateObject(const std::string& key, const Template& source, Vec3 position,
                             float rotation, ObjectOf parent);
    /// The key is the template's name.
    Ref<Object> CreateObject(const Template& source, Vec3 position, ObjectOf parent = {});
    Ref<Object> CreateObject(const Template& source, Vec3 position, float rotation,
                             ObjectOf parent = {});

    /// Hands an object back.
    void MyDestory(ObjectOf used);
    void MyDestory(ObjectOf used, float delaySeconds);
    void MyDestory_Key(const std::string& key);

    Ref<Object> FindUsable(const std::string& key);
    void Add(const std::string& key, Ref<Object> made);

    void Begin() override;

private:
    Routine CleanPoor();

    std::map<std::string, std::vector<Ref<Object>>> cache;
};

} // namespace dewdrop
