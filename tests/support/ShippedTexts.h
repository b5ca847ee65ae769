#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Resources.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DTask.h"
#include "framework/localization/LanguageTable.h"
#include "framework/localization/LocalizationHelper.h"
#include "game/record/Entries.h"
#include "game/rules/MyGlobal.h"

/// Texts are looked up in the language table, in English until a test picks another language. The table is filled
/// by `useShippedTablesAndTexts` or by the test itself.
inline void showTextsInEnglish() {
    LocalizationHelper::Init(
        [](const std::string& key, std::string_view language) { return LanguageTable::Ins().text(key, language); },
        [](Language language) { return language; });
    LocalizationHelper::setCurrentLanguage(Language::English);
}

/// The shipped tables, and the shipped texts shown in English, for window tests that read what a player reads.
inline void useShippedTablesAndTexts() {
    DataInitHelper::Deserialize(Resources::read("Data.bytes").value_or(""));
    showTextsInEnglish();
}

/// The progress of every task of the record that counts this task type, by task id.
inline std::map<int, int> taskProgressOf(int taskType) {
    std::map<int, int> progress;
    for (const TaskData* task : MyGlobal::taskDatas()) {
        if (DataManage::row<DTask>(task->taskDataId).taskType == taskType)
            progress[task->taskDataId] = task->taskProgress;
    }
    return progress;
}
