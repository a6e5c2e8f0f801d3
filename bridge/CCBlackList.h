#pragma once

#include <mutex>
#include <string>

#include "bridge/HttpWrapper.h"

/// The Android packages that swallow the messages of carrier billing. The start menu refreshes the list from the
/// server, and it is stored when the application purges it at shutdown.
class CCBlackList : public HttpWrapperDelegate {
public:
    static CCBlackList* sharedBlackList();
    static void purgeBlackList();

    void requestFromServer();
    /// Whether one of the packages is installed.
    bool isSmsMaybeBlocked() const;

    void httpSuccessCallback(const std::string& name, const std::string& tag, const std::string& data,
                             bool isFile) override;

private:
    CCBlackList();
    ~CCBlackList() override;

    static inline CCBlackList* blackList = nullptr;

    // Replies arrive on the HTTP worker thread.
    mutable std::mutex mutex_;
    std::string packages_;
    bool updated_ = false;
};
