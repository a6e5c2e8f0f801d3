/*
 * Produces MD5 digests as text through the functions of `md5.h`; a null result from `MD5File`
 * becomes an empty optional.
 */
#include "sdk/Md5.h"

#include <md5.h>

#include <cstdint>

std::string lutil_md5_data(std::string_view bytes) {
    char digest[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digest);
}

std::optional<std::string> lutil_md5_file(const std::string& path) {
    char digest[MD5_DIGEST_STRING_LENGTH];
    if (!MD5File(path.c_str(), digest)) return std::nullopt;
    return digest;
}
