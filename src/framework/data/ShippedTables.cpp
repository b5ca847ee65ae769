/*
 * Walks the list of shipped tables and loads each file, through its resource path, under its
 * listed name.
 */
#include "framework/data/ShippedTables.h"

#include "framework/data/DataManage.h"
#include "framework/resources/Res.h"

void DataManage::loadShippedTables() {
    forEachShippedTable([this]<class Row>(std::string_view file, std::string_view name) {
        laodDataTable<Row>(Res::getDataTablePath(std::string(file)), name);
    });
}
