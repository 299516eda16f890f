#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <any>
#include <map>

namespace dewdrop {

/// `Constantly` spreads the making of views over frames.
DEW_ENUM(CreateType, Constantly = 1, Immediately = 2)
DEW_ENUM(AdapterType, Single, Multiple)
DEW_ENUM(AdapterReloadType, Clear = 1, Add = 2, Remove = 3, Modify = 4)

/// A data item of any type that has `==`.
class AdapterItem {
public:
    template <class T>
    static std::vector<AdapterItem> ListOf(const std::vector<T>& values)
    {
        std::vector<AdapterItem> items(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            items[i].value = values[i];
            items[i].equals = [](const AdapterItem& a, const AdapterItem& b) {
                return a.As<T>() == b.As<T>();
            };
        }
        return items;
    }

    template <class T>
    const T& As() const
    {
        return std::any_cast<const T&>(value);
    }
    bool operator==(const AdapterItem& other) const
    {
        return value.type() == other.value.type() && equals(*this, other);
    }

private:
    std::any value;
    bool (*equals)(const AdapterItem&, const AdapterItem&) = nullptr;
};

/// Keeps one view for each item of a list, as the children of its object. A reload changes only
/// what its type asks for.
class BaseAdapter final : public Component {
public:
    DEW_COMPONENT(Component, adaptView, adapterKeys, adapterValues, type, rate)

    using Items = std::vector<AdapterItem>;
    /// The view, its item and its position; with several templates, the template's key first.
    using ViewDataBindingCallback = CallBack<Ref<Object>, const AdapterItem&, int>;
    using ViewDataBindingMultiCallback =
        CallBack<const std::string&, Ref<Object>, const AdapterItem&, int>;

    /// Hosts the routines of all adapters. Without one no views are made.
    static Ref<Component>& RoutineFactory();

    /// Every view from `adaptView`. Does nothing without that and `callback`.
    void Init(Items objList, AdapterReloadType loadType);
    /// Each view from the template with its position's key. Does nothing without `multiCallback`.
    void Init(Items objList, std::vector<std::string> keys, AdapterReloadType loadType);
    /// Sets the type of the next reloads; `Clear` destroys the views at once.
    void ClearView(AdapterReloadType loadType);
    void Reload(Items newDataList);

    Template adaptView;
    std::vector<std::string> adapterKeys;
    std::vector<Template> adapterValues;
    CreateType type = CreateType::Immediately;
    /// Views a frame, with `Constantly`.
    int rate = 10;

    ViewDataBindingCallback callback;
    ViewDataBindingMultiCallback multiCallback;
    /// At the end of the frame in which a reload's work is done.
    CallBack<> CreateInstanceFinishHandle;

    /// By position; empty where a key has no template.
    std::vector<Ref<Object>> viewList;

private:
    void RemoveViewsNotIn(const Items& kept);
    bool NeedsWork(const AdapterItem& item, std::size_t position) const;
    Routine Work();
    void WorkOnNext(bool rebind);
    Ref<Object> MakeView(int position);
    std::string KeyAt(int position) const;

    AdapterType aType = AdapterType::Single;
    AdapterReloadType reloadType = AdapterReloadType::Clear;
    std::vector<std::string> objKeys;
    Items lastDataList;
    /// The positions that still wait for their view or their binding.
    std::map<int, AdapterItem> modifyList;
    RoutineHandle work;
};

} // namespace dewdrop
