#pragma once

#include "foundation/config/ConfigModels.h"
#include "foundation/core/SceneSingleton.h"
#include "platform/app/Content.h"

#include <any>
#include <map>

namespace dewdrop {

/// Loads each config table when it is first asked for, and hands the same rows to every caller.
class ConfigManager final : public SceneSingleton<ConfigManager> {
public:
    /// The rows of `Row`'s table in file order: `GetConfigModels<PlantConfig>()`. They last as long
    /// as the engine scene. What cannot be read is reported and left out.
    template <class Row>
    std::vector<Row>& GetConfigModels()
    {
        std::any& table = configTableDic[Row::kTable.type];
        if (!table.has_value())
            table = Load<Row>();
        return std::any_cast<std::vector<Row>&>(table);
    }

    /// The first row with that key, or null: `FindConfigModel(&PlantConfig::foodType, seed)`.
    template <class Row, class Key>
    Row* FindConfigModel(Key Row::* member, Key key)
    {
        auto& rows = GetConfigModels<Row>();
        const auto row = std::ranges::find(rows, key, member);
        return row == rows.end() ? nullptr : &*row;
    }

    void DeleConfigTable(ConfigTableType tableType) { configTableDic.erase(tableType); }
    void DeleAllConfigTable() { configTableDic.clear(); }

private:
    template <class Row>
    static std::vector<Row> Load()
    {
        const std::string path = "tables/" + std::string(Row::kTable.loadPath);
        std::vector<Row> rows;
        if (const auto json = Content::ReadJson(path)) {
            Reader reader(path);
            ReadValue(*json, rows, reader);
            reader.ReportProblems();
        }
        return rows;
    }

    std::map<ConfigTableType, std::any> configTableDic;
};

} // namespace dewdrop
