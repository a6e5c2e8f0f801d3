#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The MD5 digest of the bytes, as 32 lowercase hexadecimal digits.
std::string lutil_md5_data(std::string_view bytes);

/// The same for a file's content; nothing when it cannot be read to its end.
std::optional<std::string> lutil_md5_file(const std::string& path);
