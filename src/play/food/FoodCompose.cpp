/*
 * Loads the recipe rows, files each template under the ids of the rows that bear its name, and
 * answers lookups over the rows. `InitData` must come first, since the lookups find nothing in an
 * empty table. Where several rows fit a pair of foods, table order decides.
 */
#include "play/food/FoodCompose.h"

#include "platform/app/Content.h"
#include "play/food/Food_Cut.h"

namespace dewdrop {

namespace {

constexpr std::string_view kTable = "tables/FoodComposeData";

bool CanBeIngredient(const FoodTitle& food)
{
    const Ref<Food_Cut> slice = food.Get<Food_Cut>();
    // Piles and foods without a row are refused. So are negative ids, which means that a negative
    // `cid1` or `cid2` in a row never matches.
    return food.foodInfo && food.foodInfo->id >= 0 && !(slice && slice->isPile);
}

} // namespace

DEW_REGISTER(FoodCompose)

void FoodCompose::InitData()
{
    if (!Content::Locate(kTable))
        return;
    if (const std::optional<Json> table = Content::ReadJson(kTable)) {
        Reader reader{std::string(kTable)};
        ReadValue(*table, ALLFOODINFO, reader);
        reader.ReportProblems();
    }

    // A template tells its food only once it is built; under an inactive parent it never wakes.
    const Ref<Object> samples = Object::Create("samples");
    samples->SetActive(false);
    for (const Template& source : allFoodObjs) {
        // The sample is built only to read its components; what gets filed is `source`.
        if (const Ref<Object> sample = source.Instantiate(samples))
            FileTemplate(source, *sample);
    }
    samples->DestroyNow();
}

void FoodCompose::FileTemplate(const Template& source, const Object& sample)
{
    const Ref<FoodTitle> title = sample.Get<FoodTitle>();
    for (const FoodInfo& row : ALLFOODINFO) {
        if (!title || row.name != title->foodName)
            continue;
        // The first template in `allFoodObjs` to claim an id keeps it.
        if (row.IsDish() && !comFoodObjs.contains(row.id))
            comFoodObjs[row.id] = source;
        // A template can land in both maps if its row is a dish and has a cut form.
        if (row.HasCutForm() && sample.Get<Food_Cut>() && !cutFoodObjs.contains(row.id))
            cutFoodObjs[row.id] = source;
    }
}

std::optional<FoodInfo> FoodCompose::CanComFood(const FoodTitle& food1,
                                                const FoodTitle& food2) const
{
    if (!CanBeIngredient(food1) || !CanBeIngredient(food2))
        return std::nullopt;
    for (const FoodInfo& row : ALLFOODINFO) {
        // Ordering both pairs makes the order of the foods irrelevant: a row of 3 and 7 matches
        // foods 7 and 3, while a row of 5 and 5 needs two foods with id 5.
        if (std::minmax(row.cid1, row.cid2) == std::minmax(food1.foodInfo->id, food2.foodInfo->id))
            return row;
    }
    return std::nullopt;
}

bool FoodCompose::CanCutFood(const std::vector<Ref<FoodTitle>>& foods)
{
    // True for an empty list as well; otherwise a single food that fails is enough to refuse them
    // all.
    return std::ranges::all_of(foods, [](const Ref<FoodTitle>& food) {
        return food && food->foodInfo && food->foodInfo->stack != 0 && food->foodInfo->HasCutForm();
    });
}

std::optional<FoodInfo> FoodCompose::GetFoodInfo(int id) const
{
    const auto row = std::ranges::find(ALLFOODINFO, id, &FoodInfo::id);
    // Callers get a copy, so changing it leaves the table as it was.
    return row == ALLFOODINFO.end() ? std::nullopt : std::optional(*row);
}

std::optional<FoodInfo> FoodCompose::FindByName(std::string_view name) const
{
    if (std::ranges::count(ALLFOODINFO, name, &FoodInfo::name) != 1)
        return std::nullopt;
    return *std::ranges::find(ALLFOODINFO, name, &FoodInfo::name);
}

} // namespace dewdrop
