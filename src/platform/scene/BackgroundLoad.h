#pragma once

#include "platform/scene/Event.h"
#include "platform/scene/Template.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dewdrop {

/// A template and its pictures being loaded a little each frame, so that no frame stalls.
/// It goes on for as long as somebody holds it.
class TemplateLoad {
public:
    static std::shared_ptr<TemplateLoad> Start(std::string path);
    explicit TemplateLoad(std::string path) : path(std::move(path)) {}
    virtual ~TemplateLoad() = default;

    /// From 0 to 1.
    float Progress() const;
    bool IsDone() const { return done; }
    /// Empty until the load is done, and after one that failed.
    Template Result() const { return done ? loaded : Template(); }

    /// Raised once, at the start of a frame, also after a failure.
    Event<> completed;

    /// Gives every load its turn. Called by the app.
    static void AdvanceAll();

protected:
    static void Track(const std::shared_ptr<TemplateLoad>& load);
    virtual void Advance();

private:
    std::string path;
    Template loaded;
    std::vector<Reader::WarmUp> warmUps;
    /// Those of the file's includes that are still to be read, a frame each, before it.
    std::optional<std::vector<std::string>> includes;
    std::size_t stepsTaken = 0;
    bool done = false;
};

/// An engine scene loading in the background. Once it is done and allowed to, it replaces the
/// present scene at the start of a frame. It goes on even when nobody holds it.
class SceneLoad final : public TemplateLoad {
public:
    static std::shared_ptr<SceneLoad> Start(std::string path);
    using TemplateLoad::TemplateLoad;

    bool allowActivation = true;

private:
    void Advance() override;
};

} // namespace dewdrop
