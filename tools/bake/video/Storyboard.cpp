/*
 * Reads an SVG whose data- attributes hold key frames, and prints it as a still SVG for a given
 * moment. The constructor parses and checks the document, then pulls the sprites it uses into it,
 * so that a printed frame needs no sprite sheets beside it. At copies the document and lets Pose
 * write the values from ValueAt into the copy; the original stays as it was, so moments can be
 * asked for in any order. The file's text is kept because Reject counts lines in it.
 */
#include "Storyboard.h"

#include "../Bakery.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace dewdrop {
namespace {

/// Theora works in blocks of this many pixels.
constexpr int kBlock = 16;

const std::set<std::string_view> kAttributes = {
    "data-x",       "data-y",     "data-rotation", "data-scale",  "data-scale-x",
    "data-scale-y", "data-alpha", "data-delay",    "data-repeat", "data-seconds"};

using Curve = double (*)(double);

// Each curve turns the progress between two keys into a share of the change. "step" returns 0 and
// so holds the value until the next key; "pop" overshoots, with 1.0875 at 0.5, before it settles
// on 1.
const std::map<std::string, Curve> kCurves = {
    {"smooth", [](double t) { return t * t * (3 - 2 * t); }},
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"step", [](double) { return 0.0; }},
    {"pop", [](double t) { return 1 + (t - 1) * (t - 1) * (2.7 * (t - 1) + 1.7); }}};

struct Key {
    double seconds = 0;
    double value = 0;
    Curve curve = nullptr;
};

std::optional<Key> ParseKey(const std::string& text)
{
    std::istringstream words(text);
    Key key;
    std::string curve;
    if (!(words >> key.seconds >> key.value))
        return std::nullopt;
    // The curve belongs to the stretch after its key: "1.5 20 out" is 20 at 1.5 s and leaves it
    // along "out".
    const auto found = kCurves.find(words >> curve ? curve : "smooth");
    if (found == kCurves.end())
        return std::nullopt;
    key.curve = found->second;
    return key;
}

void SetAttribute(pugi::xml_node node, const char* name, const std::string& value)
{
    // Appending alone would leave two attributes of the same name.
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

std::string Print(const pugi::xml_document& document)
{
    std::ostringstream stream;
    document.save(stream, "", pugi::format_raw);
    return stream.str();
}

/// Adds a sheet as definitions, each sprite around its pivot. The prefix keeps its ids apart from
/// those of other sheets.
pugi::xml_node AppendSheet(pugi::xml_node svg, const std::string& text, const std::string& prefix)
{
    // Matches the places where an id is defined or referred to, so both get the same prefix. The
    // group is written $01 below because after $1 a prefix that starts with a digit would be read
    // as part of the group number.
    const std::regex beforeId(R"(( id="|href="#|url\(#))");
    pugi::xml_document sheet;
    sheet.load_string(std::regex_replace(text, beforeId, "$01" + prefix).c_str());
    pugi::xml_node definitions = svg.append_child("defs");
    for (const pugi::xml_node child : sheet.child("svg").children())
        definitions.append_copy(child).remove_attribute("transform");
    return definitions;
}

} // namespace

Storyboard::Storyboard(const std::filesystem::path& file, const std::filesystem::path& artFolder)
    : fileName(file.string()), text(ReadWholeFile(file))
{
    if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed)
        Reject(parsed.offset, parsed.description());
    if (Seconds() <= 0 || Width() <= 0 || Height() <= 0 || Width() % kBlock || Height() % kBlock)
        Reject(0, "<svg> needs data-seconds, and a width and a height that are multiples of 16");
    ImportSprites(artFolder);
}

void Storyboard::ImportSprites(const std::filesystem::path& artFolder)
{
    std::map<std::filesystem::path, pugi::xml_node> sheets;
    // For "forest/trees/oak" the sheet is forest/trees.svg in the art folder and the new reference
    // "#forest.trees.oak". References without a slash stay as they are. The nodes are collected
    // before any sheet is added, so uses inside the sheets are not visited.
    for (const pugi::xpath_node& found : document.select_nodes("//use[contains(@href, '/')]")) {
        const std::filesystem::path sprite = found.node().attribute("href").value();
        const std::filesystem::path sheet = sprite.parent_path();
        const std::string prefix =
            std::regex_replace(sheet.generic_string(), std::regex("/"), ".") + '.';
        const std::filesystem::path file = (artFolder / sheet).concat(".svg");
        if (!sheets.contains(sheet) && std::filesystem::exists(file))
            sheets[sheet] = AppendSheet(document.child("svg"), ReadWholeFile(file), prefix);

        const std::string id = prefix + sprite.filename().string();
        // When the sheet's file does not exist, the map yields an empty node here, in which no
        // sprite is found, so this case is rejected too.
        if (!sheets[sheet].find_child_by_attribute("g", "id", id.c_str()))
            Reject(found.node().offset_debug(), fmt::format("no sprite \"{}\"", sprite.string()));
        SetAttribute(found.node(), "href", '#' + id);
    }
}

std::string Storyboard::Source() const
{
    return Print(document);
}

std::string Storyboard::At(double seconds) const
{
    pugi::xml_document frame;
    frame.reset(document);
    Pose(document, frame, seconds);
    return Print(frame);
}

void Storyboard::Pose(pugi::xml_node source, pugi::xml_node copy, double seconds) const
{
    // Definitions are copied as they stand; only elements outside them move.
    if (source.name() == std::string_view("defs"))
        return;
    bool keyed = false;
    for (const pugi::xml_attribute attribute : source.attributes()) {
        if (const std::string_view name = attribute.name(); name.starts_with("data-")) {
            if (!kAttributes.contains(name))
                Reject(source.offset_debug(), fmt::format("unknown attribute {}", name));
            keyed |= name != "data-seconds";
        }
    }
    // The shifted clock is passed on to the children, so delays add up down the tree. With a delay
    // of 2 and a repeat of 3, second 9 becomes 7 and then 1. Before the delay is over the time is
    // negative, and fmod keeps the sign.
    seconds -= source.attribute("data-delay").as_double();
    if (const double period = source.attribute("data-repeat").as_double(); period > 0)
        seconds = std::fmod(seconds, period);

    if (keyed) {
        const auto value = [&](const char* track, double rest) {
            return ValueAt(source, track, seconds, rest);
        };
        const double scaleX = value("data-scale", 1) * value("data-scale-x", 1);
        const double scaleY = value("data-scale", 1) * value("data-scale-y", 1);
        const double alpha = value("data-alpha", 1);
        // A negative scale mirrors and stays visible, hence the absolute values; alpha has none,
        // so a negative one hides the element.
        if (constexpr double kTiny = 0.01;
            std::min({std::abs(scaleX), std::abs(scaleY), alpha}) < kTiny)
            SetAttribute(copy, "display", "none");
        if (alpha < 1)
            SetAttribute(copy, "opacity", fmt::format("{:.3f}", alpha));
        // SVG applies the list from right to left: the element is scaled and turned around its own
        // origin, then moved, and its written transform comes last.
        SetAttribute(copy, "transform",
                     fmt::format("{} translate({:.2f} {:.2f}) rotate({:.2f}) scale({:.4f} {:.4f})",
                                 source.attribute("transform").value(), value("data-x", 0),
                                 value("data-y", 0), value("data-rotation", 0), scaleX, scaleY));
    }
    // Both trees are walked in step, which works because posing changes attributes of the copy but
    // adds or removes no nodes.
    for (auto from = source.first_child(), to = copy.first_child(); from;
         from = from.next_sibling(), to = to.next_sibling())
        Pose(from, to, seconds);
}

double Storyboard::ValueAt(pugi::xml_node node, const char* track, double seconds,
                           double rest) const
{
    std::vector<Key> keys;
    std::istringstream list(node.attribute(track).value());
    for (std::string written; std::getline(list, written, ',');) {
        const std::optional<Key> key = ParseKey(written);
        // Times must rise strictly, which the search below needs and which keeps the division by
        // their distance from being one by zero.
        if (!key || (!keys.empty() && key->seconds <= keys.back().seconds))
            Reject(node.offset_debug(), fmt::format("{}: bad key \"{}\"", track, written));
        keys.push_back(*key);
    }
    if (keys.empty())
        return rest;

    // Finds the first key later than the moment; outside the keys, the nearest one holds. With "0
    // 0 linear, 2 10", 0.5 s gives a progress of 0.25 and the value 2.5.
    const auto after = std::ranges::upper_bound(keys, seconds, {}, &Key::seconds);
    if (after == keys.begin())
        return after->value;
    const Key& before = *std::prev(after);
    if (after == keys.end())
        return before.value;
    const double progress = (seconds - before.seconds) / (after->seconds - before.seconds);
    return std::lerp(before.value, after->value, before.curve(progress));
}

void Storyboard::Reject(std::ptrdiff_t offset, std::string_view why) const
{
    // A negative offset, as pugixml gives for an unknown position, counts as the start and so
    // reports the first line.
    const auto before = std::string_view(text).substr(0, std::max<std::ptrdiff_t>(offset, 0));
    throw std::runtime_error(
        fmt::format("{}:{}: {}", fileName, std::ranges::count(before, '\n') + 1, why));
}

} // namespace dewdrop
