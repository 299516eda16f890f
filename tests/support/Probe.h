/*
 * A component that turns the hooks it overrides into notes, so that a test can compare the order
 * in which several objects ran. The probes share one diary, held as a service; the callback
 * belongs to a single probe.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace dewdrop {

/// Writes down each of its hooks as "name.Hook", and lets a test act inside any of them.
class Probe final : public Component {
public:
    DEW_COMPONENT(Component, count, other, others, spawn)

    struct Diary {
        std::vector<std::string> lines;
    };
    // Leaves the diary empty, so the next call gives just what was noted since this one.
    static std::vector<std::string> TakeDiary()
    {
        return std::exchange(Service<Diary>().lines, {});
    }

    void Prepare() override { Note("Prepare"); }
    void Activate() override { Note("Activate"); }
    void Begin() override { Note("Begin"); }
    void Tick() override { Note("Tick"); }
    void LateTick() override { Note("LateTick"); }
    void Deactivate() override { Note("Deactivate"); }
    void Teardown() override { Note("Teardown"); }

    void Note(const std::string& what);
    Routine NoteAfter(Wait wait, std::string what);

    int count = 0;
    Ref<Probe> other;
    std::vector<Ref<Object>> others;
    Template spawn;
    std::function<void(const std::string&)> onNote;
};

} // namespace dewdrop
