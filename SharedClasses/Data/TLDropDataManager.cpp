/*
 * Works out how many firecracker shells a caught fish drops, from a table with one rate and count
 * per fish level. readData() or getDefaultData() has to fill the table first; until then every
 * rate is 0 and nothing drops. calculateFirecrackerDrop() checks stage and shop and makes the
 * random draw, while dropForDraw() holds the rule itself and gives the same answer for the same
 * draw.
 */
#include "SharedClasses/Data/TLDropDataManager.h"

#include <cmath>

#include "SharedClasses/Data/Limits.h"
#include "SharedClasses/Data/SceneSettingDataModel.h"
#include "SharedClasses/Fish/BaseFishActorBase.h"
#include "SharedClasses/Shell/GameCtrlBase.h"
#include "SharedClasses/Shop/Products.h"
#include "SharedClasses/Shop/ShopLayerBase.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "sdk/CDictionaryDataGather.h"

using FennickSDK::CDictionaryDataGather;

namespace {

constexpr int kFirecrackerStage = 4;
// Rates are resolved in steps of one ten-thousandth.
constexpr int kDrawRange = 10000;

/// The file's names for the fish levels.
constexpr const char* kFishKeys[] = {"shark",     "ray",         "lantern",    "chelonian", "porgy",
                                     "bream",     "amphiprion",  "puffer",     "anglefish", "croaker",
                                     "smallfish", "marlinsfish", "grouperfish"};

// The order matters: the game is asked for its scene only if there is one, and sharedModel(),
// which would create a missing model, is reached only in the game scene.
bool isFirecrackerStage() {
    return GameCtrlBase::hasSharedGame() && GameCtrlBase::sharedGame()->getCurrSceneIndex() == kSceneIndexGame &&
           SceneSettingDataModel::sharedModel()->getStageNumber() == kFirecrackerStage;
}

}  // namespace

TLDropDataManager* TLDropDataManager::sharedManager() {
    static TLDropDataManager manager;
    return &manager;
}

// The built-in table replaces the file only as a whole, when the text is not an object. In a
// readable file, a missing fish does not get its built-in values back.
void TLDropDataManager::readData() {
    const auto text = readDataByFile("Firecracker.num");
    const CDictionaryDataGather document(text.value_or(""));
    if (!document.isObject()) return getDefaultData();

    const auto root = document.GetSubDictionary("root").value_or(CDictionaryDataGather());
    // The position of a name in kFishKeys is the fish level, so its 13 names must stay in step
    // with the 13 places of the table.
    for (std::size_t level = 0; level < drops_.size(); ++level) {
        const auto entry = root.GetSubDictionary(kFishKeys[level]).value_or(CDictionaryDataGather());
        // The file holds both numbers as strings. The count is capped at 100, so a "num" of 500
        // drops 100 shells.
        drops_[level] = {engine::toDouble(entry.GetItemStringValue("drop_rate").value_or("")),
                         boundedCrowd(engine::toInt(entry.GetItemStringValue("num").value_or("")))};
    }
}

void TLDropDataManager::getDefaultData() {
    // The rates are single precision, which puts 0.1 and 0.07 one draw above their round thresholds.
    drops_ = {{{}, {}, {0.1f, 3}, {0.07f, 2}, {0.07f, 2}, {}, {0.03f, 1}, {}, {}, {}, {0.01f, 1}, {}, {0.07f, 2}}};
}

// The draw comes last, so the random sequence does not advance when the stage or the shop rules a
// drop out.
int TLDropDataManager::calculateFirecrackerDrop(BaseFishActorBase* fish) const {
    if (!isFirecrackerStage() || ShopLayerBase::getGoodIndex(products::kFirecracker) < 0) return 0;
    return dropForDraw(fish->getFishLevel(), engine::random48() % kDrawRange);
}

int TLDropDataManager::dropForDraw(int fishLevel, int draw) const {
    if (fishLevel < 0 || fishLevel >= std::ssize(drops_)) return 0;
    const Drop& drop = drops_[fishLevel];
    return draw < std::ceil(drop.rate * kDrawRange) ? drop.count : 0;
}
