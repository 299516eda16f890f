/*
 * Chooses by weighted chance what a finger presses and where it carries an item. OptionsInView
 * gathers the reacting objects that overlap the screen, ChooseTarget and ChooseExit reweigh or
 * filter them, and ChooseUncovered draws until it finds one whose point no UI hides. Each choice
 * raises the count of its kind in tries, and Novelty turns that count into a lower weight for
 * later draws.
 */
#include "playtest/random/Curiosity.h"

#include "platform/core/Strings.h"
#include "platform/physics/ColliderPointer.h"
#include "platform/render/Screen.h"
#include "platform/ui/EventSystem.h"
#include "play/holders/Vessel.h"
#include "play/items/Goods.h"
#include "play/touch/MyCollButton.h"

namespace dewdrop {

namespace {

/// Keeps the player in a panel, a game or a room for long enough to get somewhere.
constexpr float kExitAppeal = 0.03f;
/// Fairies are what most of the furniture waits for, and there are few kinds of them.
constexpr float kItemAppeal = 2;
constexpr float kDistantHolderAppeal = 0.1f;
constexpr float kOtherItemAppeal = 0.1f;
/// After so many tries a thing gets no duller, or one new thing would take every touch.
constexpr int kFamiliarTries = 30;
constexpr int kMostLooks = 40;
constexpr std::string_view kExitWords[] = {"backbtn", "close", "home", "exit", "cancel"};

// Looks for the words anywhere in the lower-cased name, so CloseBtn and HomeIcon both count,
// provided that they take presses.
bool IsExit(const Object& object)
{
    const std::string name = ToLower(object.Name());
    return object.Get<UiPressHandler>() && std::ranges::any_of(kExitWords, [&](auto word) {
               return name.find(word) != std::string::npos;
           });
}

Rect WholeScreen()
{
    return {Vec2(0), ScreenSize()};
}

/// Many objects are called "btn" or "body", so the parent's name counts too.
std::string KindOf(const Object& object)
{
    // Goods go by their own name alone, so that their count stays the same whatever they lie in.
    const Ref<Object> parent = object.Parent();
    return parent && !object.Get<Goods>() ? parent->Name() + "/" + object.Name() : object.Name();
}

bool Accepts(const Vessel& holder, const Goods& item)
{
    return item.CanEnter(holder.Mytitle) ||
           std::ranges::count(item.hitCharaTitles, holder.Mytitle) > 0;
}

} // namespace

std::optional<Curiosity::Target> Curiosity::ChooseTarget(const Player& player)
{
    std::vector<Option> options = OptionsInView(player);
    for (Option& option : options) {
        // A fixed 0.03 / 30 = 0.001, however often it was tried, against at least 1 / 30 for
        // anything else: even the dullest thing outweighs an exit more than thirty times.
        if (IsExit(*option.object))
            option.weight = kExitAppeal / kFamiliarTries;
    }
    return ChooseUncovered(player, std::move(options));
}

std::optional<Curiosity::Target> Curiosity::ChooseExit(const Player& player)
{
    std::vector<Option> options = OptionsInView(player);
    std::erase_if(options, [](const Option& option) { return !IsExit(*option.object); });
    return ChooseUncovered(player, std::move(options));
}

Ref<Object> Curiosity::ChooseDestination(const Player& player, Goods& item)
{
    std::vector<Option> options;
    const auto offer = [&](Object& place, float appeal) {
        if (place.IsWithin(item.object()))
            return;
        // Appeals multiply: a new holder in view weighs 1, one out of view 0.1, another item out
        // of view 0.01.
        if (!WholeScreen().Contains(player.PointOn(place)))
            appeal *= kDistantHolderAppeal;
        // Counts the pair, so a place grown dull for one type of item is still new for another.
        const std::string kind = TypeName(typeid(item)) + " to " + KindOf(place);
        options.push_back({place, kind, appeal * Novelty(kind)});
    };
    for (const Ref<Vessel>& holder : FindAllInScene<Vessel>()) {
        if (Accepts(*holder, item))
            offer(holder->object(), 1);
    }
    for (const Ref<Goods>& other : FindAllInScene<Goods>())
        offer(other->object(), kOtherItemAppeal);
    if (options.empty())
        return {};
    const Option& chosen = *dice.PickByWeight(options);
    ++tries[chosen.kind];
    return chosen.object;
}

std::vector<Curiosity::Option> Curiosity::OptionsInView(const Player& player)
{
    std::vector<Option> options;
    Scene::Current().Root().Walk(Search::Active, [&](Object& object) {
        const bool uiDrags = bool(object.Get<UiDragHandler>());
        const bool isUi = uiDrags || object.Get<UiPressHandler>();
        const bool isItem = bool(object.Get<TouchItem>());
        const bool followsPointer = bool(object.Get<ColliderPointerHandler>());
        if (!isUi && !isItem && !followsPointer && !object.Get<MyCollButton>())
            return;
        const auto rect = player.RectOf(object);
        if (!rect || !rect->Overlaps(WholeScreen()))
            return;
        const std::string kind = KindOf(object);
        options.push_back({.object = object,
                           .kind = kind,
                           .weight = Novelty(kind) * (isItem ? kItemAppeal : 1),
                           .isUi = isUi,
                           .drags = isItem || followsPointer ||
                                    (uiDrags && object.Get<UiDragHandler>()->WantsDrag())});
    });
    return options;
}

std::optional<Curiosity::Target> Curiosity::ChooseUncovered(const Player& player,
                                                            std::vector<Option> options)
{
    for (int looks = 0; looks < kMostLooks && !options.empty(); ++looks) {
        const auto option = dice.PickByWeight(options);
        const Rect rect = *player.RectOf(option->object);
        // Goes at most four fifths of the way from the centre to an edge: on a thing from 0 to 100
        // the point lies between 10 and 90. The clamp then keeps it a pixel inside the screen.
        const Vec2 point = glm::clamp(Lerp(rect.Center(), dice.In(rect), 0.8f), Vec2(1),
                                      WholeScreen().max - Vec2(1));
        // The raycast counts y from the opposite edge: 200 on a screen 1080 high becomes 880.
        const auto ui = EventSystem::RaycastAll({point.x, WholeScreen().max.y - point.y});
        // With UI at the point, the front hit has to belong to the option; with none, only an
        // option that is not UI will do.
        if (ui.empty() ? !option->isUi : ui.front()->IsWithin(option->object)) {
            ++tries[option->kind];
            return Target{option->object, point, option->drags};
        }
        options.erase(option);
    }
    return std::nullopt;
}

float Curiosity::Novelty(const std::string& kind) const
{
    // Untried gives 1, one try 1/2, two tries 1/3, and from 29 tries on it stays at 1/30.
    const auto tried = tries.find(kind);
    return tried == tries.end()
               ? 1
               : 1.0f / static_cast<float>(std::min(tried->second + 1, kFamiliarTries));
}

} // namespace dewdrop
