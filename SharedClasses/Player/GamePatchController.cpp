/*
 * Carries saved games and settings over from earlier versions by changing stored keys and the
 * shared player. executePatch runs the start-up patches in order, and several of them decide by
 * the version stored at the last launch, so updateCurrentVersion has to come after them. Most
 * patches go through runOnce, which keeps a key for each; the gem move has a guard of its own, and
 * the sound settings depend on the stored version alone. setIsFirstPlay must be called beforehand,
 * since some patches pass over new players.
 */
#include "SharedClasses/Player/GamePatchController.h"

#include <algorithm>

#include "Classes/Data/GamePreference.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Menus/GameNoticeLayer.h"
#include "SharedClasses/Menus/MainMenuSceneBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "bridge/Device.h"
#include "bridge/Store.h"
#include "extern/CCLocalizedString.h"

namespace {

constexpr char kVersionKey[] = "kCurrentGameVersion";

// Must match the number of names: a larger count would leave null entries, from which wasInstalled
// cannot build a string.
constexpr int oldVersionsCount = 14;
/// Each of these versions left a key behind, made of its name and "CacheRemoved".
constexpr const char* _oldVersions[oldVersionsCount] = {"1.7.7", "1.7.6", "1.7.5", "1.7.4", "1.7.3", "1.7.2", "1.7.1",
                                                        "1.7.0", "1.6.5", "1.6.4", "1.6.3", "1.6.2", "1.6.1", "1.6.0"};

/// The version of the last launch. Versions compare as plain text, so none at all comes before any other.
std::string storedVersion() {
    return wrapper::getStringForKey(kVersionKey);
}

bool wasInstalled(const std::string& version) {
    return wrapper::getBooleanForKey(version + "CacheRemoved");
}

// The guard is set even when the patch returns early, so a player who does not qualify at the
// first run is not looked at again. It is set after the patch, so a run cut short is repeated at
// the next launch.
template <typename Patch>
void runOnce(const char* guardKey, Patch patch) {
    if (!wrapper::getBooleanForKey(guardKey)) patch(*PlayerActorBase::sharedActor());
    wrapper::setBooleanForKey(guardKey, true);
}

}  // namespace

void GamePatchController::executePatch() {
    changeOldGemNumToEncryption();
    patchForRepairUserTitle();
    setGameMusic();
    patchFor182();
    patchFor184();
    // Last, because the patches above compare against the version this overwrites.
    updateCurrentVersion();
}

void GamePatchController::changeOldGemNumToEncryption() {
    constexpr int kMoved = 1111;
    if (wrapper::getIntegerForKey("GnumUpdate") != 0) return;
    wrapper::setIntegerForKey("GnumUpdate", kMoved);
    // A count of zero is not copied, so gems already under the new key are not wiped out.
    if (const int gems = wrapper::getIntegerForKey("GemNum")) wrapper::setIntegerForKey(kKeyGems, gems);
    wrapper::setIntegerForKey("GemNum", 0);
}

void GamePatchController::patchForRepairUserTitle() {
    runOnce("kGameInterfaceCompleted", [](PlayerActorBase& player) {
        // Leaves out new players, saves last opened by 1.7.7 or later, and saves without the key
        // of 1.7.6. An empty stored version passes the comparison.
        if (isFirstPlay_ || storedVersion() >= "1.7.7" || !wasInstalled("1.7.6")) return;
        player.setTotalPlayTime(static_cast<float>(player.totalPlayTimeFromNextTitle()));
        player.saveStateToCoredate();
        wrapper::setBooleanForKey("kFishVersionIsTheLasted", true);
    });
}

void GamePatchController::setGameMusic() {
    // There is no guard key here. Once a version from 1.8.0 on has been stored, the volumes the
    // player chose are left alone.
    if (storedVersion() >= "1.8.0") return;
    GamePreference* options = GamePreference::sharedPreference();
    options->seteffectVolume(options->getPlayEffect() ? 1 : 0);
    options->setmusicVolume(options->getPlayMusic() ? 1 : 0);
}

void GamePatchController::patchFor182() {
    runOnce("kExxyctwicsee", [](PlayerActorBase& player) {
        // A veteran needs level 10 and others level 15, so a player at level 12 gets the stage
        // only as a veteran. An empty stored version counts as veteran, as it sorts before
        // "1.7.7".
        const bool isVeteran = storedVersion() <= "1.7.7" || std::ranges::any_of(_oldVersions, wasInstalled);
        if (player.getPlayerLevel() < (isVeteran ? 10 : 15)) return;
        player.openStage(3);
        player.savePlayerEntiy();
        wrapper::setBooleanForKey(kKeyAegeanNoticeDue, true);
    });
}

void GamePatchController::patchFor184() {
    runOnce("kCtxyxwxceszee", [](PlayerActorBase& player) {
        constexpr int kCoinCap = 999'999;
        // 1,500,000 coins become 999,999, while 999,999 stays and nothing is saved.
        if (player.getCoins() <= kCoinCap) return;
        player.setCoins(kCoinCap);
        player.saveStateToCoredate();
    });
}

void GamePatchController::updateCurrentVersion() {
    const std::string stored = storedVersion();
    const std::string current = wrapper::getVersionName();
    // An unchanged version returns here, so the previous version survives repeated launches. Going
    // from 1.7.7 to 1.8.2 stores 1.8.2 as current and 1.7.7 as previous; with nothing stored, the
    // previous one becomes "0".
    if (!stored.empty() && stored == current) return;
    wrapper::setStringForKey(kVersionKey, current);
    wrapper::setStringForKey("kPreviousGameVersion", stored.empty() ? "0" : stored);
}

void GamePatchController::patchForUpdateReward() {
    runOnce("kYYsexttscrz", [](PlayerActorBase& player) {
        // A first play saves nothing, yet runOnce still marks the patch as done.
        if (!isFirstPlay_) player.savePlayerEntiy();
    });
}

void GamePatchController::showPatchInfo1_8_1(MainMenuSceneBase* menu) {
    constexpr char kNoticeDueKey[] = "kShouldShowRestoreUserData";
    constexpr int kNoticeZOrder = 9999;
    if (!wrapper::getBooleanForKey(kNoticeDueKey)) return;
    // Cleared before the notice is built, so it appears once for each time the key is set.
    wrapper::setBooleanForKey(kNoticeDueKey, false);

    auto* notice = engine::make<GameNoticeLayer>();
    notice->initWithNoticeLayerByText(CCLocalizedString::localizedString("reward 200 coins for update"), menu);
    menu->getScene()->addChild(notice->getContent(), kNoticeZOrder);
    menu->setIsSubLayer(true);
}
