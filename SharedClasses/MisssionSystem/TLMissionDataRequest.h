#pragma once

#include <atomic>
#include <string>

#include "bridge/JSONLoaderCPP.h"

/// Fetches a newer mission list: the Java side asks the server for its address, and this downloads it and keeps it
/// enciphered in the cache folder. There is one for the process.
class TLMissionDataRequest : public JSONLoaderDelegateCPP {
public:
    static TLMissionDataRequest* shareTLMissionDataRequest();
    static std::string URLencode(const std::string& text);

    void startRequest() const;
    /// Takes the server's reply, and downloads the list on the caller's thread.
    void JSONLoaderDidLoad(const std::string& text) override;
    void JSONLoaderDidFailedLoad(const std::string&) override {}
    void writeToLocallyData(const std::string& data) const;

    const std::string& getFileAddress() const { return fileAddress_; }
    void setFileAddress(const std::string& address) { fileAddress_ = address; }
    /// Despite its name, true while the next reply would be handled, false while one is being.
    bool getCannotWriteToLocal() const { return CannotWriteToLocal_; }
    void setCannotWriteToLocal(bool ready) { CannotWriteToLocal_ = ready; }
    int getFileVersion() const { return fileVersion_; }
    void setFileVersion(int version) { fileVersion_ = version; }

private:
    void downloadList(const std::string& text);

    std::string fileAddress_;
    std::atomic<bool> CannotWriteToLocal_ = true;
    int fileVersion_ = -1;
};
