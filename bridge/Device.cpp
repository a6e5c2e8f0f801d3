#include "bridge/Device.h"

#include "app/ModuleCustomConfig.h"
#include "bridge/Java.h"
#include "bridge/Store.h"
#include "engine/files/Files.h"

namespace wrapper {
namespace {

constexpr std::size_t kPhoneNumberLength = 11;
constexpr char kFirstGameKey[] = "is_first_game";

// These are older than any of the game's singletons, which may still sign their data while the process ends.
std::string uid;
std::string deviceModel;
std::string macAddress;
std::string versionName;
std::string imsi;
std::optional<std::string> phoneNumber;

template <class T>
T askUntilKnown(T& known, const char* method) {
    if (known != T()) return known;
    const T answer = java::ask<T>(method).value_or(T());
    // A worker thread gets no answer, and so never writes.
    if (answer != T()) known = answer;
    return answer;
}

}  // namespace

std::string getUID() {
    return askUntilKnown(uid, "getUID");
}

std::string getDeviceModel() {
    return askUntilKnown(deviceModel, "getDeviceModel");
}

std::string getMacAddress() {
    return askUntilKnown(macAddress, "getMacAddress");
}

std::string getVersionName() {
    return askUntilKnown(versionName, "getVersionName");
}

std::string getIMSI() {
    return askUntilKnown(imsi, "getIMSI");
}

int getVersionCode() {
    static int code = 0;
    return askUntilKnown(code, "getVersionCode");
}

std::string getPhoneNum() {
    if (!phoneNumber) {
        const std::string number = java::ask<std::string>("getPhoneNum").value_or("");
        phoneNumber = number.size() == kPhoneNumberLength ? number.substr(0, 3) + "****" + number.substr(6) : "";
    }
    return *phoneNumber;
}

int Display::getWidth() {
    static int width = 0;
    return askUntilKnown(width, "getWidth");
}

int Display::getHeight() {
    static int height = 0;
    return askUntilKnown(height, "getHeight");
}

float Display::getPanelSizeInInch() {
    static float inches = 0;
    return askUntilKnown(inches, "getPanelSizeInInch");
}

bool isLessThanAndroidSDK233() {
    return java::ask<bool>("isLessThanAndroidSDK233").value_or(false);
}

bool networkAvailable() {
    return java::ask<bool>("networkAvailable").value_or(false);
}

void networkUnAvailableNotify() {
    java::call("networkUnAvailableNotify");
}

bool isSmsMaybeBlocked(Text packages) {
    return java::ask<bool>("isSmsMaybeBlocked", packages).value_or(false);
}

void tryUpdate() {
    java::call("notifyTryUpdate");
}

void openThirdApp(Text package, Text activity) {
    java::call("openThirdApp", package, activity);
}

void saveToPhoto(Text path) {
    if (!path.isNull()) java::call("saveToPhoto", path);
}

void openWeb(Text url) {
    if (!url.isNull()) java::call("openWeb", url);
}

void showLicenses() {
    java::call({java::Class::Activity, "showLicenses"});
}

void openCustomerService() {
    java::call("openCustomerService");
}

void dialCustomerService() {
    java::call("dialCustomerService");
}

void showHelpImage() {
    if (!getBooleanForKey(kFirstGameKey, true)) return;
    setBooleanForKey(kFirstGameKey, false);
    java::call("showFistHelpImage");
}

void cancelNotification() {
    if (!ModuleCustomConfig::disableNotifycation) java::call("cancelNotification");
}

void pushNotification(bool isReminder, int seconds) {
    if (ModuleCustomConfig::disableNotifycation) return;
    cancelNotification();
    java::call("pushNotification", isReminder, seconds);
}

void getGameConfig(Text url) {
    java::call("getGameConfig", url);
}

void downloadGameConfig(Text url) {
    java::call("downloadGameConfig", url);
}

void GetMissionsFile(Text url) {
    java::call({java::Class::MissionController, "getMissionConfig"}, url);
}

std::string applicationDocumentsDirectory() {
    return engine::files::writablePath();
}

}  // namespace wrapper
