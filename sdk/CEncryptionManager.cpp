/*
 * Turns text into a printable enciphered form and back, and holds the encodings this needs.
 * Enciphering packs the bytes into little-endian words, runs XXTEA over them in place, unpacks
 * them and writes Base64; deciphering takes the steps in reverse and cuts the result at the first
 * zero byte. The length of the padding is not stored, so XXTEADecode by itself returns the padding
 * zeros too. URL coding and the swapping of pairs stand apart from this path.
 */
#include "sdk/CEncryptionManager.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace FennickSDK {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kLettersAndDigits = kAlphabet.substr(0, 62);
constexpr std::size_t kBlockSize = 8;
constexpr std::size_t kKeyWords = 4;

std::uint32_t byteAt(std::string_view bytes, std::size_t index) {
    return index < bytes.size() ? static_cast<unsigned char>(bytes[index]) : 0;
}

bool isLineBreak(char character) {
    return character == '\r' || character == '\n';
}

/// Little-endian words; bytes past the end read as zero.
std::vector<std::uint32_t> toWords(std::string_view bytes, std::size_t count) {
    std::vector<std::uint32_t> words(count);
    for (std::size_t i = 0; i < count * 4; ++i) {
        words[i / 4] |= byteAt(bytes, i) << (8 * (i % 4));
    }
    return words;
}

std::string toBytes(const std::vector<std::uint32_t>& words) {
    std::string bytes(words.size() * 4, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(words[i / 4] >> (8 * (i % 4)));
    }
    return bytes;
}

/// Appends the bytes of one group of up to four characters, and tells whether the group was complete.
bool UnBase64(std::string_view group, std::string& bytes) {
    std::uint32_t bits = 0;
    bool valid[4] = {};
    for (std::size_t i = 0; i < group.size(); ++i) {
        const std::size_t value = kAlphabet.find(group[i]);
        valid[i] = value != std::string_view::npos;
        if (valid[i]) bits |= static_cast<std::uint32_t>(value) << (18 - 6 * i);
    }
    // Padding is not in the alphabet, so "QQ==" gives 1 byte and "QUI=" gives 2.
    const int count = !valid[1] || !valid[2] ? 1 : !valid[3] ? 2 : 3;
    for (int i = 0; i < count; ++i) {
        bytes += static_cast<char>(bits >> (16 - 8 * i));
    }
    return count == 3;
}

std::string char2hex(char character) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(character);
    return {kDigits[byte >> 4], kDigits[byte & 15]};
}

}  // namespace

std::string CEncryptionManager::Base64Encode(std::string_view bytes) {
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::uint32_t bits = byteAt(bytes, at) << 16 | byteAt(bytes, at + 1) << 8 | byteAt(bytes, at + 2);
        for (std::size_t i = 0; i < 4; ++i) {
            // With 1 byte left over, an i of 0 or 1 gives a letter and the rest is padding: "A"
            // becomes "QQ==".
            text += at + i <= bytes.size() ? kAlphabet[bits >> (18 - 6 * i) & 63] : '=';
        }
    }
    return text;
}

std::string CEncryptionManager::Base64Decode(std::string_view text) {
    std::string bytes;
    std::size_t at = 0;
    // An incomplete group ends the decoding, since padding marks the end. Line breaks are skipped
    // only between groups, so a line must hold a multiple of four characters.
    while (at < text.size() && UnBase64(text.substr(at, 4), bytes)) {
        at += 4;
        while (at < text.size() && isLineBreak(text[at])) {
            ++at;
        }
    }
    return bytes;
}

bool CEncryptionManager::isBase64(std::string_view text) {
    std::string characters(text);
    std::erase_if(characters, isLineBreak);
    // From the first character outside the alphabet on, only padding may follow. An empty text
    // passes.
    const std::size_t end = std::min(characters.find_first_not_of(kAlphabet), characters.size());
    const std::string padding = characters.substr(end);
    return characters.size() % 4 == 0 && (padding.empty() || padding == "=" || padding == "==");
}

// The sign of count picks the direction: positive enciphers, negative deciphers. Its magnitude is
// the number of words.
void CEncryptionManager::btea(std::uint32_t* words, int count, const std::uint32_t key[4]) {
    constexpr std::uint32_t kDelta = 0x9E3779B9;
    const auto length = static_cast<std::uint32_t>(count < 0 ? -count : count);
    // With no words the divisions below would be by zero, and a single word would be its own
    // neighbour.
    if (length < 2) return;

    const auto mix = [&](std::uint32_t index, std::uint32_t sum) {
        // Adding length before subtracting 1 keeps index 0 from wrapping; it gives the last word.
        const std::uint32_t before = words[(index + length - 1) % length];
        const std::uint32_t after = words[(index + 1) % length];
        return ((before >> 5 ^ after << 2) + (after >> 3 ^ before << 4)) ^
               ((sum ^ after) + (key[(index ^ sum >> 2) & 3] ^ before));
    };
    // Short data gets more cycles: 2 words take 32, 52 words take 7.
    const std::uint32_t cycles = 6 + 52 / length;
    for (std::uint32_t cycle = 1; cycle <= cycles; ++cycle) {
        for (std::uint32_t step = 0; step < length; ++step) {
            if (count > 0) {
                words[step] += mix(step, cycle * kDelta);
            } else {
                // Undoes the steps in exact reverse, last word and highest sum first. The mix
                // reads only the neighbours, which by then hold the values they had when this word
                // was enciphered.
                words[length - 1 - step] -= mix(length - 1 - step, (cycles + 1 - cycle) * kDelta);
            }
        }
    }
}

std::string CEncryptionManager::XXTEAEncode(std::string_view bytes, std::string_view key) {
    // Rounds up to whole blocks of 8 bytes: 5 bytes make 2 words, 9 bytes make 4.
    auto words = toWords(bytes, (bytes.size() + kBlockSize - 1) / kBlockSize * 2);
    // The key is cut or filled with zeros to 16 bytes; its temporary vector lives until the call
    // returns.
    btea(words.data(), static_cast<int>(words.size()), toWords(key, kKeyWords).data());
    return toBytes(words);
}

std::optional<std::string> CEncryptionManager::XXTEADecode(std::string_view bytes, std::string_view key) {
    if (bytes.empty() || bytes.size() % 4 != 0) return std::nullopt;
    auto words = toWords(bytes, bytes.size() / 4);
    btea(words.data(), -static_cast<int>(bytes.size() / kBlockSize * 2), toWords(key, kKeyWords).data());
    return toBytes(words);
}

std::optional<std::string> CEncryptionManager::encipherText(std::string_view text, std::string_view key) {
    if (text.empty()) return std::nullopt;
    return Base64Encode(XXTEAEncode(text, key));
}

std::optional<std::string> CEncryptionManager::decipherText(std::string_view text, std::string_view key) {
    auto plain = XXTEADecode(Base64Decode(text), key);
    // Without a zero byte find gives npos, and min then keeps the full length.
    if (plain) plain->resize(std::min(plain->find('\0'), plain->size()));
    return plain;
}

std::string CEncryptionManager::URLEncode(std::string_view text, std::string_view kept) {
    std::string encoded;
    for (const char character : text) {
        // Works byte by byte, so a UTF-8 é becomes %C3%A9, and a space becomes %20 unless it is
        // kept.
        if (kLettersAndDigits.find(character) != std::string_view::npos ||
            kept.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            encoded += '%' + char2hex(character);
        }
    }
    return encoded;
}

std::string CEncryptionManager::URLDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            decoded += text[at] == '+' ? ' ' : text[at];
            continue;
        }
        const std::string_view digits = text.substr(at + 1, 2);
        unsigned byte = 0;
        // Both digits must be hexadecimal; otherwise the decoding stops and what came before is
        // returned.
        if (std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr - digits.data() != 2) break;
        decoded += static_cast<char>(byte);
        at += 2;
    }
    return decoded;
}

std::size_t CEncryptionManager::ConfuseString(std::string& text) {
    // The last 3 or 4 characters stay in place: "abcdefgh" becomes "badcefgh". A second call
    // restores the text, and one of up to 4 characters does not change.
    for (std::size_t at = 0; at + 4 < text.size(); at += 2) {
        std::swap(text[at], text[at + 1]);
    }
    return text.size();
}

}  // namespace FennickSDK
