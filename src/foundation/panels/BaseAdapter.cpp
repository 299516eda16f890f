/*
 * Turns a list of items into child views and, on a reload, works only on the positions that the
 * reload type selects. Both `Init` forms check their templates and callbacks, then `Reload` queues
 * positions in `modifyList`, and the `Work` routine on the shared host takes them in ascending
 * order, making or rebinding a view for each. The next reload matches `viewList` to `lastDataList`
 * by position.
 */
#include "foundation/panels/BaseAdapter.h"

namespace dewdrop {

DEW_REGISTER(BaseAdapter)

Ref<Component>& BaseAdapter::RoutineFactory()
{
    struct Shared {
        Ref<Component> host;
    };
    return Service<Shared>().host;
}

void BaseAdapter::Init(Items objList, AdapterReloadType loadType)
{
    if (!callback || !adaptView)
        return;
    aType = AdapterType::Single;
    reloadType = loadType;
    Reload(std::move(objList));
}

void BaseAdapter::Init(Items objList, std::vector<std::string> keys, AdapterReloadType loadType)
{
    // Keys pair with templates by index, so lists of unequal length are refused before anything
    // changes.
    if (!multiCallback || keys.empty() || adapterKeys.empty() ||
        adapterKeys.size() != adapterValues.size())
        return;
    aType = AdapterType::Multiple;
    objKeys = std::move(keys);
    reloadType = loadType;
    Reload(std::move(objList));
}

void BaseAdapter::ClearView(AdapterReloadType loadType)
{
    reloadType = loadType;
    if (loadType != AdapterReloadType::Clear)
        return;
    modifyList.clear();
    // The member is emptied before the first view goes, so code run by a destruction finds no
    // half-destroyed list.
    for (const Ref<Object>& view : std::exchange(viewList, {})) {
        if (view)
            view->DestroyNow();
    }
}

void BaseAdapter::Reload(Items newDataList)
{
    // Stopping first keeps the old routine off the queue refilled below; a finish callback it
    // still owed is dropped.
    work.Stop();
    ClearView(reloadType);
    // The other types count on a view for each item of the last list.
    while (!modifyList.empty())
        WorkOnNext(false);

    if (reloadType == AdapterReloadType::Remove)
        RemoveViewsNotIn(newDataList);
    for (std::size_t i = 0; i < newDataList.size(); ++i) {
        if (NeedsWork(newDataList[i], i))
            modifyList.emplace(static_cast<int>(i), newDataList[i]);
    }
    lastDataList = std::move(newDataList);
    if (const Ref<Component> host = RoutineFactory())
        work = host->StartRoutine(Work());
}

void BaseAdapter::RemoveViewsNotIn(const Items& kept)
{
    // Runs from the back, so an erase shifts only positions already visited.
    for (std::size_t i = std::min(lastDataList.size(), viewList.size()); i-- > 0;) {
        if (std::ranges::count(kept, lastDataList[i]) > 0)
            continue;
        if (viewList[i])
            viewList[i]->DestroyNow();
        viewList.erase(viewList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool BaseAdapter::NeedsWork(const AdapterItem& item, std::size_t position) const
{
    // Compares by value, not position: after [A, B], the list [A, X, B] queues only X, whose view
    // goes in at position 1.
    if (reloadType == AdapterReloadType::Add)
        return std::ranges::count(lastDataList, item) == 0;
    if (reloadType == AdapterReloadType::Modify)
        return position >= lastDataList.size() || lastDataList[position] != item;
    return reloadType == AdapterReloadType::Clear;
}

Routine BaseAdapter::Work()
{
    const bool paced =
        reloadType == AdapterReloadType::Clear && type == CreateType::Constantly && rate > 0;
    for (int made = 1; !modifyList.empty(); ++made) {
        WorkOnNext(reloadType == AdapterReloadType::Modify);
        if (paced && made % rate == rate - 1)
            co_await NextFrame();
    }
    // Insertions and removals shift the children, so names are redone from their final order.
    for (const Ref<Object>& child : object().Children())
        child->SetName(fmt::format("item_{}", child->SiblingIndex()));
    co_await EndOfFrame();
    CreateInstanceFinishHandle();
}

void BaseAdapter::WorkOnNext(bool rebind)
{
    const auto next = modifyList.extract(modifyList.begin());
    const int position = next.key();
    const Ref<Object> view =
        rebind && position < std::ssize(viewList) ? viewList[position] : MakeView(position);
    if (!view)
        return;
    if (aType == AdapterType::Single)
        callback(view, next.mapped(), position);
    else
        multiCallback(KeyAt(position), view, next.mapped(), position);
}

Ref<Object> BaseAdapter::MakeView(int position)
{
    Template source = adaptView;
    if (aType == AdapterType::Multiple) {
        const auto key = std::ranges::find(adapterKeys, KeyAt(position));
        source = key == adapterKeys.end() ? Template() : adapterValues[key - adapterKeys.begin()];
    }
    const Ref<Object> view = source.Instantiate(ObjectOf(this));
    const auto place = viewList.begin() + std::min<std::ptrdiff_t>(position, std::ssize(viewList));
    if (view) {
        // Empty entries have no child and are not counted: after [view, empty, view], position 3
        // gets sibling index 2.
        view->SetSiblingIndex(static_cast<int>(std::count_if(
            viewList.begin(), place, [](const Ref<Object>& made) { return bool(made); })));
        view->SetLocalScale(1);
        view->SetLocalPosition(Vec3(0));
        view->SetName(fmt::format("item_{}", position));
    }
    // An empty view is stored too, which keeps later positions in step with the items.
    viewList.insert(place, view);
    return view;
}

std::string BaseAdapter::KeyAt(int position) const
{
    return position < std::ssize(objKeys) ? objKeys[position] : std::string();
}

} // namespace dewdrop
