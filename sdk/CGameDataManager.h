#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/CEncryptionManager.h"
#include "sdk/CHttpRequest.h"

namespace FennickSDK {

/// Moves data texts between files, memory and the server, enciphering or deciphering them on the way. The local
/// operations are static; for a transfer, make a manager on the stack. Transfers block for up to a minute.
class CGameDataManager {
public:
    using Operation = _EncryptOperationType;
    static constexpr std::string_view kBuiltInKey = CEncryptionManager::kBuiltInKey;

    bool Init() const { return request_.isCurlInit(); }

    /// A whole file or packaged asset. A missing one is not reported.
    static std::optional<std::string> LocalFileReader(const std::string& path);
    /// True when the text is not empty and all of it reached the file. A failure leaves an existing file as it was.
    static bool LocalFileWriter(const std::string& path, std::string_view text);
    /// A copy of the text up to its first zero byte.
    static std::string LocalBufferWriter(std::string_view text);

    /// `Encrypt` or `Decrypt`; any other operation fails.
    static std::optional<std::string> HandleDataEncryption(std::string_view text, Operation operation,
                                                           std::string_view key = kBuiltInKey);
    static std::optional<std::string> Encrypt(std::string_view text, std::string_view key = kBuiltInKey);
    static std::optional<std::string> Decrypt(std::string_view text, std::string_view key = kBuiltInKey);

    bool GameDataRequest(const std::string& url, bool isPost, const std::string& body = {});
    bool SubmitDataBuffer(const std::string& url, std::string_view text, Operation operation,
                          std::string_view key = kBuiltInKey);
    bool SubmitGameData(const std::string& url, const std::string& path, Operation operation,
                        std::string_view key = kBuiltInKey);
    /// An empty reply succeeds and leaves `text` alone.
    bool DownloadToBuffer(const std::string& url, std::string& text, Operation operation,
                          std::string_view key = kBuiltInKey);
    /// An empty reply succeeds and leaves the file alone.
    bool DownloadGameData(const std::string& url, const std::string& path, Operation operation,
                          std::string_view key = kBuiltInKey);

private:
    CHttpRequest request_;
};

}  // namespace FennickSDK
