#pragma once

#include "foundation/core/SceneSingleton.h"
#include "play/food/FoodTitle.h"

namespace dewdrop {

/// The recipe table: which foods combine into which dish, and which can be cut.
class FoodCompose final : public SceneSingleton<FoodCompose> {
public:
    DEW_COMPONENT(SceneSingleton<FoodCompose>, allFoodObjs)

    void Prepare() override { InitData(); }
    /// Reads the table and finds each row's templates among `allFoodObjs`.
    void InitData();

    /// The first dish that is made of these two.
    std::optional<FoodInfo> CanComFood(const FoodTitle& food1, const FoodTitle& food2) const;
    static bool CanCutFood(const std::vector<Ref<FoodTitle>>& foods);
    std::optional<FoodInfo> GetFoodInfo(int id) const;
    /// None unless exactly one row has that name.
    std::optional<FoodInfo> FindByName(std::string_view name) const;

    /// The templates of the dishes and of the cut forms.
    std::vector<Template> allFoodObjs;
    /// Those templates by their row's id.
    OrderedMap<int, Template> comFoodObjs;
    OrderedMap<int, Template> cutFoodObjs;
    std::vector<FoodInfo> ALLFOODINFO;

private:
    void FileTemplate(const Template& source, const Object& sample);
};

} // namespace dewdrop
