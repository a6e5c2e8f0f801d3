/*
 * Reads and writes enciphered data files, passing plain text to and from its callers. Data files
 * are looked up in the documents folder and then by bare name; cache files have a folder of their
 * own below it.
 */
#include "SharedClasses/Data/TLGameDataManager.h"

#include "bridge/Device.h"
#include "sdk/CGameDataManager.h"

using FennickSDK::CGameDataManager;

std::string TLGameDataManager::cacheFolder() {
    return wrapper::applicationDocumentsDirectory() + "cache/";
}

// Only a copy that cannot be read leads to the second place. One that is read but fails to
// decipher gives no text.
std::optional<std::string> TLGameDataManager::readDataByFile(const std::string& name) {
    auto text = CGameDataManager::LocalFileReader(wrapper::applicationDocumentsDirectory() + name);
    if (!text) text = CGameDataManager::LocalFileReader(name);
    return text ? CGameDataManager::Decrypt(*text) : std::nullopt;
}

std::optional<std::string> TLGameDataManager::readCacheFile(const std::string& name) {
    const auto text = CGameDataManager::LocalFileReader(cacheFolder() + name);
    return text ? CGameDataManager::Decrypt(*text) : std::nullopt;
}

// If enciphering fails, the writer is not called, so an earlier cache file stays as it was.
bool TLGameDataManager::writeCacheFile(const std::string& name, std::string_view text) {
    const auto enciphered = CGameDataManager::Encrypt(text);
    return enciphered && CGameDataManager::LocalFileWriter(cacheFolder() + name, *enciphered);
}
