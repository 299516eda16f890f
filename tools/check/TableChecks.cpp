#include "check/TableChecks.h"

#include "foundation/config/ConfigManager.h"
#include "platform/app/Content.h"

namespace dewdrop {

namespace {

template <class... Row>
void LoadConfigTables()
{
    (ConfigManager::Instance().GetConfigModels<Row>(), ...);
}

} // namespace

int CheckTables()
{
    const auto paths = Content::List("tables");
    for (const std::string& path : paths) {
        if (const std::string file = "tables/" + path + ".json"; Content::Locate(file))
            Content::ReadJson(file);
    }
    LoadConfigTables<StairsConfigModel, FairyCombinConfigModel, ClothesConfigModel, PlantConfig,
                     FurnUnlockSortConfigModel>();
    return static_cast<int>(paths.size());
}

} // namespace dewdrop
