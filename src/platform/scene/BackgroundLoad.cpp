/*
 * Spreads the loading of a template over many frames. AdvanceAll gives each load that is still
 * held one Advance, which reads one include, loads the template, builds it to collect warm-ups, or
 * runs one warm-up. The shared list holds loads weakly, while the newest scene load is also held
 * strongly until it takes over.
 */
#include "platform/scene/BackgroundLoad.h"

#include "platform/scene/Blueprint.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TreeBuilder.h"

#include <algorithm>

namespace dewdrop {

namespace {

/// Reading the files, and finding out what their fields use.
constexpr std::size_t kOpeningSteps = 2;

struct Loads {
    std::vector<std::weak_ptr<TemplateLoad>> all;
    std::shared_ptr<SceneLoad> nextScene;
};

} // namespace

std::shared_ptr<TemplateLoad> TemplateLoad::Start(std::string path)
{
    auto load = std::make_shared<TemplateLoad>(std::move(path));
    Track(load);
    return load;
}

void TemplateLoad::Track(const std::shared_ptr<TemplateLoad>& load)
{
    Service<Loads>().all.push_back(load);
}

float TemplateLoad::Progress() const
{
    // The total is unknown until the second step has filled warmUps. With 6 of them, 5 steps taken
    // give 5 / 8.
    if (done || stepsTaken < kOpeningSteps)
        return done ? 1 : 0;
    return static_cast<float>(stepsTaken) / static_cast<float>(kOpeningSteps + warmUps.size());
}

void TemplateLoad::AdvanceAll()
{
    auto& all = Service<Loads>().all;
    std::erase_if(all, [](const auto& load) { return load.expired(); });
    // Walks a copy, as a completed handler may start another load and so grow the list.
    for (const auto& entry : std::vector(all)) {
        if (const auto load = entry.lock())
            load->Advance();
    }
}

void TemplateLoad::Advance()
{
    if (done)
        return;
    // Reading a large file's includes in one go would take a frame's worth of time.
    if (!includes) {
        includes = Blueprint::IncludesOf(path);
        std::ranges::reverse(*includes);
    }
    if (!includes->empty()) {
        Blueprint::Load(includes->back());
        includes->pop_back();
        return;
    }
    if (stepsTaken == 0)
        loaded = Template::Load(path);
    else if (stepsTaken == 1)
        TreeBuilder(&warmUps).Build(loaded);
    else
        warmUps[stepsTaken - kOpeningSteps].run();

    // A failed load ends at once, without counting the step. With no warm-ups the second step is
    // the last.
    done = !loaded || ++stepsTaken == kOpeningSteps + warmUps.size();
    if (done)
        completed();
}

std::shared_ptr<SceneLoad> SceneLoad::Start(std::string path)
{
    auto load = std::make_shared<SceneLoad>(std::move(path));
    Track(load);
    return Service<Loads>().nextScene = load;
}

void SceneLoad::Advance()
{
    if (!IsDone())
        return TemplateLoad::Advance();
    auto& nextScene = Service<Loads>().nextScene;
    if (allowActivation && nextScene.get() == this) {
        // Released before the scene loads, so that a load started meanwhile is kept. AdvanceAll
        // still holds this object.
        nextScene.reset();
        Scene::Current().Load(Result());
    }
}

} // namespace dewdrop
