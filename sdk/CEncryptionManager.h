#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/Settings.h"

namespace FennickSDK {

/// What the data-file layer does with a text on its way in or out.
enum class _EncryptOperationType { Encipher = 0, Decipher = 1, None = 2 };

/// The encodings behind the data files and the server's replies. Texts and bytes both travel as strings. Nothing here
/// needs the engine, so the asset compiler builds the same source.
class CEncryptionManager {
public:
    static constexpr std::string_view kBuiltInKey = settings::kDataKey;

    /// Standard Base64 with padding, on one line.
    static std::string Base64Encode(std::string_view bytes);
    /// Decodes up to the first group that is not complete. Line breaks between groups are skipped.
    static std::string Base64Decode(std::string_view text);
    /// Whether the whole text is well-formed Base64, line breaks apart. The decoder itself accepts anything.
    static bool isBase64(std::string_view text);

    /// Pads the bytes with zeros to a multiple of 8 and enciphers them under a 16-byte key.
    static std::string XXTEAEncode(std::string_view bytes, std::string_view key = kBuiltInKey);
    /// The bytes with their padding, or nothing when the length is 0 or no multiple of 4.
    static std::optional<std::string> XXTEADecode(std::string_view bytes, std::string_view key = kBuiltInKey);

    /// The form of a ".num" file: XXTEA, then Base64. An empty text fails.
    static std::optional<std::string> encipherText(std::string_view text, std::string_view key = kBuiltInKey);
    /// The way back, up to the first zero byte. The cipher has no check, so a wrong key gives garbage.
    static std::optional<std::string> decipherText(std::string_view text, std::string_view key = kBuiltInKey);

    /// Percent-encodes everything but letters, digits and the characters of `kept`.
    static std::string URLEncode(std::string_view text, std::string_view kept = "_-.!~*'()");
    /// Reads "+" as a blank and stops at a "%" that lacks its two digits.
    static std::string URLDecode(std::string_view text);

    /// Swaps neighbouring characters, all but the last three or four. It is its own inverse.
    static std::size_t ConfuseString(std::string& text);

    /// Corrected Block TEA: a positive count enciphers that many words, a negative one deciphers them.
    static void btea(std::uint32_t* words, int count, const std::uint32_t key[4]);
};

}  // namespace FennickSDK
