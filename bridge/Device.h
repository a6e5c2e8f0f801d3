#pragma once

#include <string>

#include "bridge/Text.h"

/// What the host knows about the device, and the small services that it runs for the game.
namespace wrapper {

// Each of these keeps its first answer that is not empty or 0 for the rest of the process.
std::string getUID();
std::string getDeviceModel();
std::string getMacAddress();
std::string getVersionName();
std::string getIMSI();
int getVersionCode();

/// The number with its middle masked, or empty text unless it has 11 characters. The host is asked only once.
std::string getPhoneNum();

/// The screen, in pixels and inches. The first answer that is not 0 is kept.
class Display {
public:
    static int getWidth();
    static int getHeight();
    static float getPanelSizeInInch();
};

bool isLessThanAndroidSDK233();
bool networkAvailable();
void networkUnAvailableNotify();
/// Whether any of the listed packages, which block payment by SMS, is installed.
bool isSmsMaybeBlocked(Text packages);

void tryUpdate();
void openThirdApp(Text package, Text activity);
void saveToPhoto(Text path);
void openWeb(Text url);
void showLicenses();
void openCustomerService();
void dialCustomerService();
/// Shows the help picture, on the first call of an installation only.
void showHelpImage();

void cancelNotification();
/// Replaces the pending local notification. `isReminder` is false when it announces refilled coins.
void pushNotification(bool isReminder, int seconds);

// The host fetches these addresses and hands the texts back through natives.
void getGameConfig(Text url);
void downloadGameConfig(Text url);
void GetMissionsFile(Text url);

std::string applicationDocumentsDirectory();

// This platform does not look.
inline bool isFileExist(Text path) {
    return true;
}
inline bool canOpenURL(Text url) {
    return false;
}
inline bool openURL(Text url) {
    return false;
}

}  // namespace wrapper

/// The application's own folder is of no use on this platform.
class Helper {
public:
    static std::string getAppPath() { return {}; }
};
