#include "bridge/CCBlackList.h"

#include <utility>

#include "bridge/Device.h"
#include "bridge/Store.h"
#include "sdk/CEncryptionManager.h"
#include "sdk/Settings.h"

namespace {

constexpr char kUpdatedKey[] = "haveUpdatedBlackList";
constexpr char kListKey[] = "BlackList";
constexpr int kConnectTimeOut = 60;
constexpr int kTimeOut = 30;

}  // namespace

CCBlackList* CCBlackList::sharedBlackList() {
    if (!blackList) blackList = new CCBlackList;
    return blackList;
}

void CCBlackList::purgeBlackList() {
    delete std::exchange(blackList, nullptr);
}

CCBlackList::CCBlackList() : updated_(wrapper::getBooleanForKey(kUpdatedKey)) {
    packages_ = updated_ ? wrapper::getStringForKey(kListKey)
                         : std::string("com.lbe.security;com.lenovo.safecenter;") + settings::kSmsBlockingLauncher;
}

CCBlackList::~CCBlackList() {
    HttpWrapper::removeDelegate(this);
    wrapper::setBooleanForKey(kUpdatedKey, updated_);
    wrapper::setStringForKey(kListKey, packages_);
    // The shutdown has already made its own commit by now.
    wrapper::dataFlush();
}

void CCBlackList::requestFromServer() {
    if (settings::gameServerAddress.empty()) return;
    HttpWrapper* http = HttpWrapper::sharedHttpWrapper();
    http->setConnectTimeOut(kConnectTimeOut);
    http->setTimeOut(kTimeOut);
    http->addGetRequest(settings::gameServerAddress + "/qvtn/index.php?Mero2blacklist/getBlacklist", "", "", "", this);
}

bool CCBlackList::isSmsMaybeBlocked() const {
    std::unique_lock lock(mutex_);
    const std::string packages = packages_;
    lock.unlock();
    return wrapper::isSmsMaybeBlocked(packages);
}

void CCBlackList::httpSuccessCallback(const std::string& name, const std::string& tag, const std::string& data,
                                      bool isFile) {
    using FennickSDK::CEncryptionManager;
    // A line break after the text is not part of what the server scrambled.
    std::string text = data.substr(0, data.find_last_not_of("\r\n") + 1);
    CEncryptionManager::ConfuseString(text);
    if (!CEncryptionManager::isBase64(text)) return;

    const std::string decoded = CEncryptionManager::Base64Decode(text);
    const std::lock_guard lock(mutex_);
    updated_ = true;
    packages_ = decoded.substr(0, decoded.find('\0'));
}
