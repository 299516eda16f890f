/*
 * Reads the data tables so that their faults are reported as errors instead of passing unnoticed
 * in play. The JSON files are parsed first, then the typed configuration models are loaded, and
 * last the food recipes are checked against one another and against the templates they need.
 */
#include "check/TableChecks.h"

#include "foundation/config/ConfigManager.h"
#include "platform/app/Content.h"
#include "play/food/FoodCompose.h"
#include "services/promo/map/MyGameAdress.h"

namespace dewdrop {

namespace {

template <class... Row>
void LoadConfigTables()
{
    (ConfigManager::Instance().GetConfigModels<Row>(), ...);
}

/// The game passes over a faulty row in silence, so that a food would just not combine or be cut.
void CheckRecipes()
{
    const Ref<Object> made = Template::Load("kitchen/FoodCompose").Instantiate();
    const FoodCompose& recipes = *made->Get<FoodCompose>();
    for (const FoodInfo& row : recipes.ALLFOODINFO) {
        const auto require = [&](bool holds, std::string_view fault) {
            if (!holds)
                ReportError("tables/FoodComposeData: {} ({}) {}", row.id, row.name, fault);
        };
        // Both lookups must succeed: the id has to lead to a row, and that row's name to a food.
        const auto isIngredient = [&](int id) {
            const std::optional<FoodInfo> food = recipes.GetFoodInfo(id);
            return food && recipes.FindByName(food->name);
        };
        // The row counts itself, so 1 means unique. Two rows with the same id are each reported.
        require(std::ranges::count(recipes.ALLFOODINFO, row.id, &FoodInfo::id) == 1,
                "shares its id");
        require(row.GetColor() != kBlack, "has no readable colour");
        // Compares two truths, so a row with neither a cut form nor a stack passes, and only one
        // without the other is a fault.
        require(row.HasCutForm() == (row.stack != 0), "needs both pic2 and stack to be cut");
        require(row.HasCutForm() == recipes.cutFoodObjs.contains(row.id), "has no cut template");
        if (row.IsDish()) {
            require(recipes.comFoodObjs.contains(row.id), "has no dish template");
            require(isIngredient(row.cid1) && isIngredient(row.cid2), "has an unknown ingredient");
        }
    }
    made->DestroyNow();
}

} // namespace

int CheckTables()
{
    const auto paths = Content::List("tables");
    for (const std::string& path : paths) {
        // A listed path without a JSON file of that name is not parsed here, though it still
        // counts in the result.
        if (const std::string file = "tables/" + path + ".json"; Content::Locate(file))
            Content::ReadJson(file);
    }
    LoadConfigTables<StairsConfigModel, FairyCombinConfigModel, ClothesConfigModel, PlantConfig,
                     FurnUnlockSortConfigModel>();
    CheckRecipes();
    MyGameAdress::MyAdress();
    return static_cast<int>(paths.size());
}

} // namespace dewdrop
