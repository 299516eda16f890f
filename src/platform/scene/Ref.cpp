#include "platform/scene/Ref.h"

#include "platform/core/Strings.h"
#include "platform/scene/Component.h"

#include <stdexcept>
#include <vector>

namespace dewdrop {

namespace {

constexpr std::uint32_t kNobody = 1; ///< Slot 0's generation, which no handle has.

/// Like the heap, this serves every app of the process and holds nothing of any game.
struct HandleTable {
    std::vector<std::uint32_t> generations{kNobody};
    std::vector<std::uint32_t> freeSlots;
};

HandleTable& Table()
{
    static HandleTable table;
    return table;
}

} // namespace

constinit const std::uint32_t* detail::generations = &kNobody;

Entity::Entity()
{
    HandleTable& table = Table();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(0);
        detail::generations = table.generations.data();
    }
    handle = {table.freeSlots.back(), table.generations[table.freeSlots.back()]};
    table.freeSlots.pop_back();
}

Entity::~Entity()
{
    Expire();
}

void Entity::Expire()
{
    if (handle.slot == 0)
        return;
    ++Table().generations[handle.slot];
    Table().freeSlots.push_back(handle.slot);
    handle = {};
}

void detail::ThrowEmptyRef(const char* where)
{
    // The compiler's name for the operator ends in "[T = dewdrop::Egg]".
    const std::string_view name = where;
    const auto start = name.find_last_of(": ") + 1;
    throw std::logic_error(
        fmt::format("an empty Ref<{}> was used", name.substr(start, name.size() - start - 1)));
}

Owner AppOwner()
{
    struct Everlasting : Entity {};
    return &Service<Everlasting>();
}

void detail::ReportAbandoned(const std::exception& failure, const Entity* owner)
{
    if (const auto* component = dynamic_cast<const Component*>(owner)) {
        ReportError("{} on \"{}\": {}", TypeName(typeid(*component)), component->object().Path(),
                    failure.what());
    } else {
        ReportErrorText(failure.what());
    }
}

} // namespace dewdrop
