// The content check: loads everything that the game could load, and fails on any complaint.

#include "check/TableChecks.h"
#include "platform/app/Content.h"
#include "platform/skeleton/Animator.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "playtest/Player.h"

namespace dewdrop {
namespace {

int CheckRigsAndClips()
{
    const auto rigs = Content::List(Rig::kFolder);
    for (const std::string& path : rigs) {
        // A file of further animations is checked with the rig that includes it.
        const auto json = Content::ReadJson(fmt::format("{}/{}", Rig::kFolder, path));
        if (json && json->Has("bones"))
            Rig::Load(path);
    }
    const auto clips = Content::List(Clip::kFolder);
    for (const std::string& path : clips)
        Clip::Load(path);
    return static_cast<int>(rigs.size() + clips.size());
}

int CheckTemplates()
{
    const auto paths = Content::List("templates");
    for (const std::string& path : paths) {
        // Under a hidden object everything is built and resolved, and no game code runs.
        const Ref<Object> bench = Object::Create(fmt::format("templates/{}.json", path));
        bench->SetActive(false);
        Template::Load(path).Instantiate(bench);
        for (const auto& follower : bench->GetAllInChildren<BoneFollower>(Search::All)) {
            follower->Prepare();
            follower->LateTick();
        }
        bench->DestroyNow();
    }
    return static_cast<int>(paths.size());
}

} // namespace
} // namespace dewdrop

int main(int argc, char** argv)
{
    using namespace dewdrop;
    Player player({.paths = {.content = argc > 1 ? argv[1] : ""}});
    const int files = CheckRigsAndClips() + CheckTemplates() + CheckTables();
    const auto errors = player.GetHost().Take(Happening::Error);
    fmt::print("content check: {} files, {} problems\n", files, errors.size());
    return errors.empty() && files > 0 ? 0 : 1;
}
