#include "game/record/RecordOverlay.h"

#include "engine/core/Settings.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFish.h"
#include "framework/data/rows/DGuide.h"
#include "game/record/DataStorageHelper.h"
#include "game/record/StoredOverlay.h"
#include "game/record/UserData.h"

namespace {

/// The stored setting that holds whether the first-run match has been played.
constexpr const char* firstGameKey = "FirstGame";

}  // namespace

void overlayStoredRecord(const std::string& json) {
    const auto root = JsonNode::parse(json);
    if (!root || !root->isObject()) fail("a record to lay over the stored one must be a JSON object");
    if (DataManage::count<DFish>() == 0) DataManage::Instance().loadShippedTables();

    std::unique_ptr<UDData> record =
        DataStorageHelper::ReadData<UDData>(UserData::PlayerPrefKey, UserData::SecretKey());
    if (!record) {
        record = UserData::newRecord();
        for (const DGuide& step : DataManage::rows<DGuide>()) record->overGuide.push_back(step.id);
    }
    // Everything is read before anything is stored, so a bad member leaves the profile as it was.
    StoredOverlay::overlay(*root, *record, {});

    const std::string text = DataStorageHelper::EncryptionData(UserData::SecretKey(), *record);
    Settings::setString(UserData::PlayerPrefKey, text);
    Settings::setString(UserData::PlayerBackupsKey, DataStorageHelper::EncryptionData(UserData::BackupsKey(), *record));
    Settings::setInt(firstGameKey, 1);
    if (!Settings::flush()) fail("the record could not be stored");
}
