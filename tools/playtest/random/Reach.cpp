/*
 * Gathers what a run has touched and seen into counts and sets of names, and sums them up as text.
 * Count takes each touch event, Sample reads the running scene now and then, and Report holds the
 * sets against all the names there could be. Nothing here empties the sets, so one Reach can serve
 * several runs and then holds their union.
 */
#include "playtest/random/Reach.h"

#include "foundation/record/SaveReadInfo.h"
#include "minigames/room/MiniGameRoom.h"
#include "platform/core/Strings.h"
#include "platform/scene/Blueprint.h"
#include "play/drop/HitSth.h"
#include "playtest/Look.h"

#include <fmt/format.h>

namespace dewdrop {

namespace {

using Names = std::set<std::string>;

template <class Enum>
Names NamesOf()
{
    Names names;
    for (const Enum value : EnumValues<Enum>())
        names.emplace(EnumName(value));
    return names;
}

} // namespace

void Reach::Count(const HostEvent& touch)
{
    ++touchEvents;
    if (touch.kind == HostEvent::Kind::FingerDown)
        ++counts["presses"];
    else if (touch.kind == HostEvent::Kind::FingerCancel)
        ++counts["cancelled touches"];
}

void Reach::Sample(ScriptedHost& host)
{
    for (std::string& sound : host.Take(Happening::Sound))
        sounds.insert(std::move(sound));
    // These kinds are taken and dropped, since the report has no use for them.
    for (const Happening unheeded : {Happening::Analytics, Happening::Link, Happening::Alert})
        host.Take(unheeded);

    rooms.emplace(EnumName(Look::Room()));
    for (const UIPanelEnum panel : Look::Panels())
        panels.emplace(EnumName(panel));
    if (Look::Room() == SceneNameType::miniGame)
        games.emplace(EnumName(MiniGameRoom::tarMiniGameType()));
    if (Look::Room() != SceneNameType::None) {
        for (const OwnedFairyDetail& fairy : SavedRecord().ownedFairys) {
            if (fairy.isGrowUp)
                grownFairies.emplace(EnumName(fairy.fairyType));
        }
    }

    // Each class's name is decoded once, since that is slow.
    Scene::Current().Root().Walk(Search::Active, [this](Object& object) {
        // The set holds addresses of type_info objects, which last as long as the program. Were
        // two addresses to stand for one class, its name would still be in the result only once.
        for (const auto& owned : object.OwnedComponents()) {
            if (const Component& component = *owned; decoded.insert(&typeid(component)).second)
                components.insert(TypeName(typeid(component)));
        }
    });
    for (const Ref<Vessel>& holder : FindAllInScene<Vessel>()) {
        if (const Vessel& vessel = *holder; !vessel.childGoodss().empty())
            filledHolders.insert(TypeName(typeid(vessel)));
    }
}

std::string Reach::Report(bool listsGaps) const
{
    std::string text = fmt::format("{} touch events in {} frames", touchEvents, frames);
    for (const auto& [what, count] : counts)
        text += fmt::format(", {} {}", count, what);
    text +=
        fmt::format("\nrooms: {}\ngames: {}\npanels: {}\ngrown fairies: {}\nfilled holders: {}\n",
                    fmt::join(rooms, " "), fmt::join(games, " "), fmt::join(panels, " "),
                    grownFairies.size(), fmt::join(filledHolders, " "));

    const auto share = [&](std::string_view what, const Names& reached, Names gaps) {
        // The total is taken before the reached names are erased, as the difference gives the
        // count: with 200 names and 30 left over, the line reads "170 of 200". A reached name that
        // is not in the full list adds nothing.
        const std::size_t all = gaps.size();
        std::erase_if(gaps, [&](const std::string& name) { return reached.contains(name); });
        text += fmt::format("{}: {} of {}\n", what, all - gaps.size(), all);
        if (listsGaps)
            text += fmt::format("  never reached: {}\n", fmt::join(gaps, " "));
    };
    const auto classes = ComponentClassNames();
    share("component classes", components, {classes.begin(), classes.end()});
    share("sounds", sounds, NamesOf<SoundType>());
    return text;
}

} // namespace dewdrop
