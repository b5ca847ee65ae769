#include "framework/data/ShippedTables.h"

#include "framework/data/DataManage.h"

void DataManage::loadShippedTables() {
    forEachShippedTable([this]<class Row>(std::string_view file, std::string_view name) {
        laodDataTable<Row>("Data/" + std::string(file), name);
    });
}
