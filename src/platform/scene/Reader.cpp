/*
 * Holds what a read needs to know on its way: the present place as text, the problems met, the
 * objects where paths start, and the warm-up work gathered. Steps lengthen the place and cut it
 * back, and each noted problem begins with the place as it then stands.
 */
#include "platform/scene/Reader.h"

#include "platform/app/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Component.h"

namespace dewdrop {

Reader::Step::Step(Reader& reader, std::string_view key)
    : reader(reader), outerLength(reader.place.size())
{
    reader.place.append(" > ").append(key);
}

Reader::Step::Step(Reader& reader, std::size_t index) : Step(reader, std::to_string(index)) {}

Reader::Step::~Step()
{
    // Cutting back to the old length works only if steps end in reverse order. "a.json > coins"
    // returns to the 6 characters of "a.json".
    reader.place.resize(outerLength);
}

bool Reader::Fail(std::string_view problem)
{
    // After 103 problems, 100 texts are kept and `uncounted` is 3.
    if (problems.size() < kMostNoted)
        problems.push_back(fmt::format("{}: {}", place, problem));
    else
        ++uncounted;
    return false;
}

bool Reader::ReportProblems()
{
    // Taking the list out empties it, so a later call reports only what came since.
    const auto reported = std::exchange(problems, {});
    for (const std::string& problem : reported)
        ReportErrorText(problem);
    if (const std::size_t more = std::exchange(uncounted, 0); more > 0)
        ReportErrorText(fmt::format("{}: and {} more problems", place, more));
    return reported.empty();
}

Ref<Object> Reader::FindObject(const Json& path)
{
    // A leading "/" starts at the file's root, anything else at the object being read.
    const Ref<Object> start = path.AsText().starts_with('/') ? fileRoot : self;
    const Ref<Object> found = start && path.IsText() ? start->Find(path.AsText()) : nullptr;
    if (!found)
        Fail(fmt::format("no object at {}", path.Dump()));
    return found;
}

bool Reader::FailForComponent(const Json& path, const std::type_info& wanted)
{
    return Fail(fmt::format("the object at {} has no {}", path.Dump(), TypeName(wanted)));
}

void Reader::AddWarmUp(const void* resource, std::function<void()> run)
{
    const auto same = [resource](const WarmUp& other) { return other.resource == resource; };
    // Without a list to fill, the work is dropped; for a repeated resource the first entry stays.
    if (warmUps && std::none_of(warmUps->begin(), warmUps->end(), same))
        warmUps->push_back({resource, std::move(run)});
}

Entity* CopyMap::CounterpartOf(Entity* original) const
{
    const auto found = copies.find(original);
    return found == copies.end() ? original : found->second;
}

} // namespace dewdrop
