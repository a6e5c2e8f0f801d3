#pragma once

#include <memory>
#include <string>

#include "bridge/JSONLoaderCPP.h"

/// Asks the server for a notice that the player has not seen yet and stores it for the notice screens. There is one
/// for the process.
class GameNoticeRequest : public JSONLoaderDelegateCPP {
public:
    static GameNoticeRequest* shareGameNoticeRequest();

    static std::string requestUrl();
    void startRequest();
    void JSONLoaderDidLoad(const std::string& text) override;
    void JSONLoaderDidFailedLoad(const std::string& text) override {}

    const std::string& getFileUrl() const { return fileUrl_; }
    void setFileUrl(std::string url) { fileUrl_ = std::move(url); }

private:
    std::string fileUrl_;
    std::unique_ptr<JSONLoaderCPP> loader_;
};
