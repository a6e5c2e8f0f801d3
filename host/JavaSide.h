#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/Fetcher.h"
#include "host/Language.h"
#include "host/dialogs/Dialogs.h"
#include "host/java/JavaVm.h"
#include "host/storage/Profile.h"

namespace host {

/// What the host tells the game about the machine.
struct Device {
    int width = 1280;
    int height = 720;
    /// A television, which gets the large resource set.
    float panelInches = 40;
    Language language = Language::English;
    bool hasNetwork = false;
};

/// Everything that the game's Java part would answer: store, SQL, device data, dialogs, purchases and downloads.
/// An answer never comes inside its request; it waits for `update`, which the activity calls between frames.
class JavaSide {
public:
    /// Loads the library. The profile must be open and outlive this object.
    JavaSide(Profile& profile, const Device& device);

    /// Delivers the waiting answers, and commits the store's changes within a second.
    void update(float dt);
    /// Before the end: brings every purchase and redeem view to its result, declining what the player has not decided.
    void settle();
    /// False when the store cannot be written; the player is told once.
    bool commit();

    JavaVm& getVm() { return vm_; }
    Profile& getProfile() { return profile_; }
    Dialogs& getDialogs() { return dialogs_; }
    Device& getDevice() { return device_; }
    bool isFetching() const { return fetcher_.isBusy(); }

    /// Whether the game or the player has asked for the program to end.
    bool wantsExit() const { return wantsExit_; }
    void cancelExit() { wantsExit_ = false; }
    /// Whether the game asks for reload steps in place of frames.
    bool isLoading() const { return isLoading_; }
    void setLoading(bool loading) { isLoading_ = loading; }

    /// What to show over the player's first game.
    void setHelpText(const std::string& text) { helpText_ = text; }
    /// Whether calls to the services that this host lacks are written to the log.
    void setLogging(bool logging) { isLogging_ = logging; }

private:
    using Action = std::function<void(const List& arguments)>;

    void defineStore();
    void defineSql();
    void defineDevice();
    void defineDialogs();
    void defineHelp();
    void definePurchases();
    void defineDownloads();
    void defineAbsentServices();

    void defineAction(const char* name, const char* signature, Action action, const char* owner = kBridgeClass);
    void defineConstant(const char* name, const char* signature, Value value, const char* owner = kBridgeClass);
    /// Calls a native of the bridge class at the next update.
    template <class... Args>
    void reply(const char* native, Args... args) {
        replies_.push_back([=, this] { vm_.callNative(kBridgeClass, native, args...); });
    }

    Dialog makeQuestion(const Phrase& title, const std::string& message, const Phrase& accept,
                        std::function<void(bool accepted)> decided) const;
    Dialog makeMessage(const Phrase& title, const std::string& message) const;
    void offerPurchase(const std::string& productId);
    void savePhoto(const std::filesystem::path& picture);
    std::string translate(const Phrase& phrase) const { return phrase.in(device_.language); }

    Profile& profile_;
    Device device_;
    JavaVm vm_;
    Dialogs dialogs_;
    Fetcher fetcher_;
    std::vector<std::function<void()>> replies_;
    std::string helpText_;
    float uncommittedSeconds_ = 0;
    bool hasCommitFailed_ = false;
    bool isAskingExit_ = false;
    bool wantsExit_ = false;
    bool isLoading_ = false;
    bool isLogging_ = false;
};

}  // namespace host
