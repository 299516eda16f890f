/*
 * Parses one line of text into a command and its arguments, and runs it on the Player. Questions
 * return their own JSON, while actions return an empty object. Handlers draw their values from a
 * shared Arguments in the order they are written, and throw when something is wrong; RunCommand
 * turns that into an answer with an error.
 */
#include "playtest/Commands.h"

#include "foundation/record/SaveReadInfo.h"
#include "foundation/rooms/Loading.h"
#include "platform/core/Strings.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playtest/Look.h"

#include <charconv>
#include <stdexcept>

namespace dewdrop {

namespace {

constexpr int kFingers = 32;
constexpr const char* kClockRange = "the clock shows times from 1970 to 2199 only";

/// What follows a command's name. Whatever is wrong with it is thrown, to become the answer.
class Arguments {
public:
    // The rest is kept trimmed at both ends, so a word starts at its first character. It is a
    // view, so the line has to outlive this object and the words taken from it.
    explicit Arguments(std::string_view text) : rest(Trim(text)) {}

    bool Empty() const { return rest.empty(); }

    std::string_view Word()
    {
        // Rest throws if nothing is left. With no blank ahead the search gives npos, and substr
        // then takes everything.
        const std::string_view word = Rest().substr(0, rest.find_first_of(" \t"));
        rest = Trim(rest.substr(word.size()));
        return word;
    }

    /// All that is left, blanks included.
    std::string_view Rest() const
    {
        if (rest.empty())
            throw std::invalid_argument("too few arguments");
        return rest;
    }

    template <class T>
    T Number(T low, T high)
    {
        const std::string_view word = Word();
        T number{};
        const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
        // The word has to be used up: "12px" is refused, and so is "3.5" for a whole number. The
        // range test is written as a negation so that NaN, which fails every comparison, is
        // refused too.
        if (error != std::errc() || end != word.end() || !(number >= low && number <= high))
            throw std::invalid_argument(
                fmt::format("\"{}\" is no number from {} to {}", word, low, high));
        return number;
    }

    int Finger() { return Number(0, kFingers - 1); }
    float Coordinate() { return Number(-1e6f, 1e6f); }
    float Seconds() { return Number(0.0f, 1e6f); }
    // The braces matter: they evaluate from left to right, so x is read before y. Call parentheses
    // would leave the order open.
    Vec2 Point() { return Vec2{Coordinate(), Coordinate()}; }

private:
    std::string_view rest;
};

// An Image with a sprite decides the picture; if there is none, a SpriteRenderer is tried. The
// screen point and rectangle are in the player's pixels, from the top left.
Json Describe(const Player& player, Object& object)
{
    Json classes = Json::Array{};
    for (const auto& owned : object.OwnedComponents()) {
        const Component& component = *owned;
        // typeid on a reference to a polymorphic object gives its actual class, not Component.
        classes.Push(TypeName(typeid(component)));
    }
    Json described = Json::Members{{"name", object.Name()},
                                   {"path", object.Path()},
                                   {"components", classes},
                                   {"world", WriteValue(object.Position())},
                                   {"screen", WriteValue(player.ToScreen(object.Position()))},
                                   {"rect", WriteValue(player.RectOf(object))}};
    // What a child sees of it: the picture it shows and the words it says.
    if (const Ref<Image> image = object.Get<Image>(); image && image->sprite)
        described.Set("picture", image->sprite.Name());
    else if (const Ref<SpriteRenderer> sprite = object.Get<SpriteRenderer>();
             sprite && sprite->sprite)
        described.Set("picture", sprite->sprite.Name());
    if (const Ref<Text> text = object.Get<Text>())
        described.Set("text", text->text);
    return described;
}

Json Find(Player& player, Arguments& arguments)
{
    Json objects = Json::Array{};
    // Takes the whole rest of the line, so a name may contain blanks. Finding nothing gives an
    // empty list, not an error.
    for (const auto& object : Player::FindAll(arguments.Rest()))
        objects.Push(Describe(player, *object));
    return Json::Members{{"objects", objects}};
}

Json State(Player&, Arguments&)
{
    const auto camera = Camera::Main();
    Json panels = Json::Array{};
    for (const UIPanelEnum panel : Look::Panels())
        panels.Push(EnumName(panel));
    Json state =
        Json::Members{{"room", EnumName(Look::Room())},
                      {"loading", bool(FindInScene<Loading>())},
                      {"camera", WriteValue(camera ? Vec2(camera->object().Position()) : Vec2(0))},
                      {"panels", panels},
                      {"record", WriteValue(SavedRecord())}};
    // The walk visits the root too: with three objects below it, four visits from -1 give 3.
    int objects = -1; // the scene's own root is none
    Scene::Current().Root().Walk(Search::All, [&](Object&) { ++objects; });
    return state.Set("objects", objects);
}

Json Events(Player& player, Arguments&)
{
    const auto take = [&](Happening kind) { return WriteValue(player.GetHost().Take(kind)); };
    return Json::Members{{"sounds", take(Happening::Sound)},
                         {"analytics", take(Happening::Analytics)},
                         {"links", take(Happening::Link)},
                         {"alerts", take(Happening::Alert)},
                         {"errors", take(Happening::Error)}};
}

void Shot(Player& player, Arguments& arguments)
{
    // The whole rest is the file path, blanks included.
    if (!player.Shot(arguments.Rest()))
        throw std::runtime_error("the picture could not be drawn or written");
}

/// A point, or the name or class of an active object.
Vec2 Target(const Player& player, Arguments& arguments)
{
    // The first character decides, so an object whose name starts with a digit or a minus cannot
    // be meant by name here. Rest has already thrown if there is no character to look at.
    if (const char first = arguments.Rest().front(); first == '-' || (first >= '0' && first <= '9'))
        return arguments.Point();
    // Only one word, because more may follow: "drag 100 200 door 1.5" goes from a point to an
    // object in 1.5 seconds.
    const std::string_view word = arguments.Word();
    const Ref<Object> object = Player::Find(word);
    if (!object)
        throw std::runtime_error(fmt::format("nothing is called \"{}\"", word));
    return player.PointOn(object);
}

void Drag(Player& player, Arguments& arguments)
{
    // Both ends are worked out before the finger goes down, so an unknown name leaves the game
    // untouched.
    const Vec2 from = Target(player, arguments);
    const Vec2 to = Target(player, arguments);
    player.Drag(from, to, arguments.Empty() ? 0.5f : arguments.Seconds());
}

void UntilFound(Player& player, Arguments& arguments)
{
    std::string_view word = arguments.Word();
    // A leading "!" waits for absence: "until !Loading 5" ends as soon as no active object
    // matches, or fails after 5 seconds. Without a time it gives up after 30.
    const bool gone = word.starts_with('!');
    word.remove_prefix(gone ? 1 : 0);
    if (!player.WaitUntil([&] { return bool(Player::Find(word)) != gone; },
                          arguments.Empty() ? 30 : arguments.Seconds()))
        throw std::runtime_error("timed out");
}

template <void (Player::*action)(Vec2, int)>
void Touch(Player& player, Arguments& arguments)
{
    // Read in a statement of its own, since the finger comes first in the text but last in the
    // call, whose arguments may be evaluated in either order.
    const int finger = arguments.Finger();
    (player.*action)(arguments.Point(), finger);
}

void Wheel(Player& player, Arguments& arguments)
{
    // Read first for the same reason: the point precedes the notches in the text.
    const Vec2 point = arguments.Point();
    player.Wheel(point, arguments.Number(-100.0f, 100.0f));
}

void Clock(Player& player, Arguments& arguments)
{
    // 36,525 days, or 3,155,760,000 seconds, as the furthest move either way. The host may still
    // refuse one within that, which is then answered with the clock's range.
    constexpr double kCentury = 100 * 365.25 * 24 * 3600;
    if (!player.GetHost().MoveClock(
            std::chrono::duration<double>(arguments.Number(-kCentury, kCentury))))
        throw std::invalid_argument(kClockRange);
}

const std::map<std::string_view, Json (*)(Player&, Arguments&)> kQuestions = {
    {"find", Find}, {"state", State}, {"events", Events}};

const std::map<std::string_view, void (*)(Player&, Arguments&)> kActions = {
    {"step", [](Player& p, Arguments& a) { p.Step(a.Number(0, 100'000'000)); }},
    {"wait", [](Player& p, Arguments& a) { p.Wait(a.Seconds()); }},
    {"until", UntilFound},
    {"down", Touch<&Player::Down>},
    {"move", Touch<&Player::Move>},
    {"up", [](Player& p, Arguments& a) { p.Up(a.Finger()); }},
    {"cancel", [](Player& p, Arguments& a) { p.Cancel(a.Finger()); }},
    {"tap", [](Player& p, Arguments& a) { p.Tap(Target(p, a)); }},
    {"drag", Drag},
    {"wheel", Wheel},
    {"shot", Shot},
    {"camera", [](Player&, Arguments& a) { Player::PutCamera(a.Coordinate()); }},
    {"clock", Clock},
    {"coins", [](Player&, Arguments& a) { SavedRecord().coinNum = a.Number(0, 1'000'000); }},
    {"background", [](Player& p, Arguments&) { p.Background(); }},
    {"quit", [](Player&, Arguments&) { App::Current().RequestQuit(); }}};

} // namespace

// An empty line is answered as having too few arguments. Words left over after a command are
// ignored, so "step 5 6" runs five frames. An action that fails midway is not undone.
Json RunCommand(Player& player, std::string_view line)
{
    try {
        Arguments arguments(line);
        const std::string_view name = arguments.Word();
        if (const auto question = kQuestions.find(name); question != kQuestions.end())
            return question->second(player, arguments);
        const auto action = kActions.find(name);
        if (action == kActions.end())
            throw std::invalid_argument(fmt::format("unknown command \"{}\"", name));
        action->second(player, arguments);
        return Json::Members{};
    } catch (const std::exception& failure) {
        return Json::Members{{"error", failure.what()}};
    }
}

} // namespace dewdrop
