#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The base of the balance tables that ship as enciphered ".num" files, and the reader of those files.
class TLGameDataManager {
public:
    virtual ~TLGameDataManager() = default;

    /// The deciphered text of a data file. A copy in the documents directory hides the packaged one, even a copy that
    /// does not decipher.
    static std::optional<std::string> readDataByFile(const std::string& name);

    /// Server data that is kept enciphered under "cache/" in the writable path.
    static std::string cacheFolder();
    static std::optional<std::string> readCacheFile(const std::string& name);
    static bool writeCacheFile(const std::string& name, std::string_view text);
};
