#include "framework/data/ShippedTables.h"

#include "engine/core/Resources.h"
#include "framework/data/DataManage.h"
#include "framework/resources/Res.h"

void DataManage::loadShippedTables() {
    forEachShippedTable([this]<class Row>(std::string_view file, std::string_view name) {
        const std::string path = Res::getDataTablePath(std::string(file));
        // The bake stops on every missing table except those it will derive from the fish models; until it makes
        // them, the game finds them empty.
        if (!Resources::exists(path + ".json")) {
            cacheTable(name.empty() ? Row::TableName : name, std::vector<Row>{});
            return;
        }
        laodDataTable<Row>(path, name);
    });
}
