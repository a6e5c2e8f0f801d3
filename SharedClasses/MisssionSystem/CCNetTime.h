#pragma once

#include <atomic>
#include <ctime>
#include <string>

#include "bridge/HttpWrapper.h"

/// Asks the time service for the time and hands it to the mission day, so that special missions do not follow a clock
/// that the player can set. There is one, which the application purges at shutdown.
class CCNetTime : public HttpWrapperDelegate {
public:
    static CCNetTime* sharedNetTime();
    static void purgeNetTime();

    CCNetTime();
    ~CCNetTime() override;

    void reqNetTime();
    /// The time of the last good reply; until then, the time at which this object was made.
    std::time_t getNetTime() const { return netTime_; }
    void setNow(bool now) { now_ = now; }

    // These two run on the HTTP worker thread.
    void httpSuccessCallback(const std::string& name, const std::string& tag, const std::string& data,
                             bool isFile) override;
    void httpErrorCallback(const std::string& name, const std::string& tag, int code) override;

private:
    std::atomic<std::time_t> netTime_;
    bool now_ = false;
};
