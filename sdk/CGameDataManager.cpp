/*
 * Moves data texts between files, memory and the server, applying the cipher on the way. An upload
 * goes from file to text to transformed body to a blocking POST; a download goes from a blocking
 * GET through the transform to a string or a file. A failing step ends the chain, so a text that
 * cannot be enciphered is not sent and one that cannot be deciphered is not written. One manager's
 * transfers share `request_`, which still holds the last reply after the call.
 */
#include "sdk/CGameDataManager.h"

#include "engine/files/Files.h"

namespace FennickSDK {
namespace {

// `None` has to be caught here, because `HandleDataEncryption` treats it as a failure instead of
// passing the text through.
std::optional<std::string> transform(std::string_view text, _EncryptOperationType operation, std::string_view key) {
    if (operation == _EncryptOperationType::None) return std::string(text);
    return CGameDataManager::HandleDataEncryption(text, operation, key);
}

}  // namespace

std::optional<std::string> CGameDataManager::LocalFileReader(const std::string& path) {
    if (path.empty() || !engine::files::exists(path)) return std::nullopt;
    return engine::files::read(path);
}

// The write comes first, so an empty text is still handed to the file layer although the result is
// then false.
bool CGameDataManager::LocalFileWriter(const std::string& path, std::string_view text) {
    return engine::files::write(path, text) && !text.empty();
}

// Without a zero byte `find` gives `npos`, and `substr` then takes the whole text.
std::string CGameDataManager::LocalBufferWriter(std::string_view text) {
    return std::string(text.substr(0, text.find('\0')));
}

std::optional<std::string> CGameDataManager::HandleDataEncryption(std::string_view text, Operation operation,
                                                                  std::string_view key) {
    if (operation == Operation::Encipher) return Encrypt(text, key);
    if (operation == Operation::Decipher) return Decrypt(text, key);
    return std::nullopt;
}

std::optional<std::string> CGameDataManager::Encrypt(std::string_view text, std::string_view key) {
    return CEncryptionManager::encipherText(text, key);
}

std::optional<std::string> CGameDataManager::Decrypt(std::string_view text, std::string_view key) {
    return CEncryptionManager::decipherText(text, key);
}

bool CGameDataManager::GameDataRequest(const std::string& url, bool isPost, const std::string& body) {
    request_.SetRequestURL(url);
    request_.setMethod(isPost ? CHttpRequest::Method::Post : CHttpRequest::Method::Get);
    if (isPost) request_.SetMessageToServer(body);
    return request_.StartRequest(_CommunicationType::Synchronous);
}

bool CGameDataManager::SubmitDataBuffer(const std::string& url, std::string_view text, Operation operation,
                                        std::string_view key) {
    const auto body = transform(text, operation, key);
    return body && GameDataRequest(url, true, *body);
}

bool CGameDataManager::SubmitGameData(const std::string& url, const std::string& path, Operation operation,
                                      std::string_view key) {
    const auto text = LocalFileReader(path);
    return text && SubmitDataBuffer(url, *text, operation, key);
}

bool CGameDataManager::DownloadToBuffer(const std::string& url, std::string& text, Operation operation,
                                        std::string_view key) {
    if (!GameDataRequest(url, false)) return false;
    // This test must precede the transform: deciphering 0 bytes gives nothing, which would turn an
    // empty reply into a failure.
    if (request_.getLastWebResponse().empty()) return true;
    const auto result = transform(request_.getLastWebResponse(), operation, key);
    if (result) text = LocalBufferWriter(*result);
    return result.has_value();
}

bool CGameDataManager::DownloadGameData(const std::string& url, const std::string& path, Operation operation,
                                        std::string_view key) {
    std::string text;
    if (!DownloadToBuffer(url, text, operation, key)) return false;
    // `DownloadToBuffer` also returns true for an empty reply, so the reply is tested again;
    // `LocalFileWriter` would report false for the empty text.
    return request_.getLastWebResponse().empty() || LocalFileWriter(path, text);
}

}  // namespace FennickSDK
