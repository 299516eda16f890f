/*
 * Reads an `Anchor` from JSON: text is looked up in a table of names, and anything else is read as
 * a point or a rectangle. The anchor is written only once reading has succeeded.
 */
#include "platform/ui/Anchor.h"

namespace dewdrop {
namespace {

// Each entry is `min` and then `max`, as x and y, so "fillTop" spans the whole width at height 1.
const std::pair<std::string_view, Anchor> kNamedAnchors[] = {
    {"topLeft", {{0, 1}, {0, 1}}},        {"top", {{0.5, 1}, {0.5, 1}}},
    {"topRight", {{1, 1}, {1, 1}}},       {"left", {{0, 0.5}, {0, 0.5}}},
    {"center", {{0.5, 0.5}, {0.5, 0.5}}}, {"right", {{1, 0.5}, {1, 0.5}}},
    {"bottomLeft", {{0, 0}, {0, 0}}},     {"bottom", {{0.5, 0}, {0.5, 0}}},
    {"bottomRight", {{1, 0}, {1, 0}}},    {"fill", kFillParent},
    {"fillTop", {{0, 1}, {1, 1}}},        {"fillBottom", {{0, 0}, {1, 0}}},
    {"fillLeft", {{0, 0}, {0, 1}}},       {"fillRight", {{1, 0}, {1, 1}}},
    {"fillWidth", {{0, 0.5}, {1, 0.5}}},  {"fillHeight", {{0.5, 0}, {0.5, 1}}},
};

} // namespace

bool Codec<Anchor>::Read(const Json& json, Anchor& anchor, Reader& reader)
{
    if (json.IsText()) {
        for (const auto& [name, named] : kNamedAnchors) {
            if (name == json.AsText()) {
                anchor = named;
                return true;
            }
        }
        return reader.Fail(std::string("there is no anchor called ") + json.AsText());
    }
    const bool isPoint = json.Items().size() == 2;
    Rect rect;
    if (!(isPoint ? ReadValue(json, rect.min, reader) : ReadValue(json, rect, reader)))
        return false;
    // A point serves as both corners, so nothing stretches: `[0.5, 1]` equals "top".
    anchor = {rect.min, isPoint ? rect.min : rect.max};
    return true;
}

} // namespace dewdrop
