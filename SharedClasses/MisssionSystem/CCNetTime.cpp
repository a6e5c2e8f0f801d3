/*
 * Fetches the time from the time service and passes it to `MSDataManager`, then resumes a special
 * mission that was held up for want of it. `reqNetTime` starts a request, whose reply arrives on
 * the worker thread; there the time is decoded and stored, and whatever touches layers or dialogs
 * is posted to the scheduler.
 */
#include "SharedClasses/MisssionSystem/CCNetTime.h"

#include <charconv>
#include <optional>

#include "SharedClasses/MisssionSystem/MSController.h"
#include "SharedClasses/MisssionSystem/MSDataManager.h"
#include "SharedClasses/MisssionSystem/MSMissionLayer.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "bridge/Dialogs.h"
#include "engine/Engine.h"
#include "sdk/CDictionaryDataGather.h"
#include "sdk/CEncryptionManager.h"
#include "sdk/Settings.h"

namespace {

constexpr int kTimeOutSeconds = 30;

CCNetTime* sharedTime = nullptr;

// Takes a reply only if its status is "ok" and its time, once unscrambled and Base64-decoded, is a
// plain decimal number that fits 32 bits. "1700000000" passes; an empty text, "17x" or
// "5000000000" gives no time.
std::optional<std::time_t> timeOfReply(const std::string& data) {
    const FennickSDK::CDictionaryDataGather reply(data);
    std::optional<std::string> scrambled = reply.GetItemStringValue("time");
    if (reply.GetItemStringValue("status") != "ok" || !scrambled) return std::nullopt;
    FennickSDK::CEncryptionManager::ConfuseString(*scrambled);
    const std::string digits = FennickSDK::CEncryptionManager::Base64Decode(*scrambled);

    std::uint32_t seconds = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return static_cast<std::time_t>(seconds);
}

/// Opens the accept dialog of a special mission that has been waiting for the time.
void continueAcceptance() {
    const MSController* missions = MSController::sharedMissionController();
    MSMissionLayer* layer = missions->getMissionLayer();
    const MissionModel* mission = missions->getCurrentMission();
    GameSceneBase* scene = GameSceneBase::current();
    // The dialog needs a special mission that is current but not yet active, and a game scene on a
    // real stage, not stage 0.
    if (!layer || layer->isSpecialMissionActive() || !mission || !mission->isSpecial()) return;
    if (!scene || scene->getGXSceneType() != kGXSceneGame || scene->getCurStage() == 0) return;
    if (!MSDataManager::isSpecialMissionReached()) layer->acceptSpecialMissionDetial(nullptr);
}

}  // namespace

CCNetTime* CCNetTime::sharedNetTime() {
    if (!sharedTime) sharedTime = new CCNetTime();
    return sharedTime;
}

void CCNetTime::purgeNetTime() {
    // The pointer is cleared before the object is destroyed, so a later `sharedNetTime` makes a
    // new one.
    delete std::exchange(sharedTime, nullptr);
}

CCNetTime::CCNetTime() : netTime_(engine::wallTime()) {}

CCNetTime::~CCNetTime() {
    // After this no reply should be delivered to the dead object.
    HttpWrapper::removeDelegate(this);
    MSDataManager::setCurrentTime(std::nullopt);
}

void CCNetTime::reqNetTime() {
    if (settings::timeServiceAddress.empty()) return;
    HttpWrapper* http = HttpWrapper::sharedHttpWrapper();
    http->setConnectTimeOut(kTimeOutSeconds);
    http->setTimeOut(kTimeOutSeconds);
    // Each request registers its receiver anew, and the destructor takes back only one registration.
    HttpWrapper::removeDelegate(this);
    http->addGetRequest(settings::timeServiceAddress + "/showtime.php", "", "NetTime", "", this);
}

// A reply without a usable time leaves both stored times as they were. The posted step captures
// just a flag, not `this` or `data`, so it can run after either is gone.
void CCNetTime::httpSuccessCallback(const std::string&, const std::string&, const std::string& data, bool) {
    if (const std::optional<std::time_t> time = timeOfReply(data)) {
        netTime_ = *time;
        MSDataManager::setCurrentTime(time);
    }
    engine::Scheduler::shared().post([empty = data.empty()] {
        if (empty) {
            engine::reportAssertion("jni/../../../SharedClasses/MisssionSystem/CCNetTime", "httpSuccessCallback", 85);
        }
        continueAcceptance();
    });
}

void CCNetTime::httpErrorCallback(const std::string&, const std::string&, int) {
    // The Java side does not answer the worker thread.
    engine::Scheduler::shared().post(wrapper::removeWaittingDialog);
}
