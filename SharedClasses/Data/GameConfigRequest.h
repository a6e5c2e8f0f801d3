#pragma once

#include <string>

#include "bridge/JSONLoaderCPP.h"

/// Keeps the cached server configuration up to date. The Java side does the fetching: it answers the version check
/// through `JSONLoaderDidLoad` and hands a newer file to `decryptGameConfig`. There is one for the process.
class GameConfigRequest : public JSONLoaderDelegateCPP {
public:
    static constexpr char kCacheFile[] = "gameconfig.num";

    static GameConfigRequest* shareGameConfigRequest();

    void startRequest();
    void JSONLoaderDidLoad(const std::string& text) override;
    void JSONLoaderDidFailedLoad(const std::string& text) override;
    void decryptGameConfig(const std::string& enciphered);
    static bool writeToLocallyData(const std::string& text);

    /// Percent-encodes the few characters that the Java side's client refuses.
    static std::string URLencode(const std::string& text);

    const std::string& getFileUrl() const { return fileUrl_; }
    void setFileUrl(std::string url) { fileUrl_ = std::move(url); }
    /// True while the answer to a check is welcome. Only a downloaded file makes it true again.
    bool getCannotWriteToLocal() const { return cannotWriteToLocal_; }
    void setCannotWriteToLocal(bool value) { cannotWriteToLocal_ = value; }
    int getFileVersion() const { return fileVersion_; }
    void setFileVersion(int version) { fileVersion_ = version; }

private:
    std::string fileUrl_;
    bool cannotWriteToLocal_ = true;
    int fileVersion_ = -1;
};
