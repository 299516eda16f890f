#pragma once

#include "platform/core/Strings.h"
#include "platform/scene/Scene.h"

namespace dewdrop {

/// The base of a manager, of which there is one: `class Weather : public SceneSingleton<Weather>`.
template <class T>
class SceneSingleton : public Component {
public:
    /// The active one in the scene, or else a new one. Once that is destroyed, the next is found.
    static T& Instance()
    {
        Ref<T>& slot = Service<Slot>().instance;
        if (slot)
            return *slot;

        Ref<T> found = FindInScene<T>();
        if (!found)
            found = Object::Create("Singleton of " + TypeName(typeid(T)))->template Add<T>();
        // A new manager's `Prepare` may have asked for the instance itself.
        if (!slot) {
            slot = found;
            static_cast<SceneSingleton&>(*found).Init();
        }
        return *found;
    }

    /// The instance if it has been asked for and still lives. For `Deactivate` and `Teardown`,
    /// which must not bring a manager back while the app ends.
    static Ref<T> Existing() { return Service<Slot>().instance; }

protected:
    /// Runs when this becomes the instance.
    virtual void Init() {}

private:
    struct Slot {
        Ref<T> instance;
    };
};

} // namespace dewdrop
