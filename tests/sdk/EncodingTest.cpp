/*
 * Pins the SDK's text encodings to known results, then to round trips and malformed input. The
 * tests call the functions directly, without a fixture.
 */
#include <gtest/gtest.h>

#include "sdk/CEncryptionManager.h"
#include "sdk/CHttpRequest.h"
#include "sdk/Md5.h"

using Encodings = FennickSDK::CEncryptionManager;
using namespace std::string_literals;

TEST(Base64, MatchesThePublishedVectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe", "//4="}};
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(Encodings::Base64Encode(bytes), text);
        EXPECT_EQ(Encodings::Base64Decode(text), bytes);
        EXPECT_TRUE(Encodings::isBase64(text)) << text;
    }
}

TEST(Base64, DecodesLineBreaksAndCutTextsWithoutInventingBytes) {
    // Missing padding is tolerated: `Zm9vYg` is `foo` plus two letters, whose 12 bits hold the one
    // byte `b`. Padding ends the text, so `Zm9v` after `Zg==` is dropped, though isBase64 rejects
    // that text.
    const std::pair<const char*, const char*> cases[] = {
        {"Zm9v\r\nYmFy\n", "foobar"}, {"Zm9vYmE", "fooba"}, {"Zm9vYg", "foob"}, {"Zg==Zm9v", "f"}};
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(Encodings::Base64Decode(text), bytes) << text;
    }
    for (const char* text : {"<html></html>", "Zm9", "Zg==Zm9v", "Z==="}) {
        EXPECT_FALSE(Encodings::isBase64(text)) << text;
    }
}

TEST(Xxtea, MatchesThePublishedVectors) {
    const std::string zeros(16, '\0');
    EXPECT_EQ(Encodings::XXTEAEncode(zeros.substr(8), zeros), "\xab\x04\x37\x05\x80\x8c\x5d\x57");
    const std::string key = "\x01\x02\x04\x08\x10\x20\x40\x80\xff\xfe\xfc\xf8\xf0\xe0\xc0\x80";
    EXPECT_EQ(Encodings::XXTEAEncode(zeros.substr(8), key), "\xd1\xe7\x8b\xe2\xc7\x46\x72\x8a");
}

TEST(Xxtea, PadsToBlocksAndLeavesAnOddLastWordAlone) {
    const std::string cipher = Encodings::XXTEAEncode("nine byte");
    // Nine bytes are padded with seven zeros to 16. The `s` suffix keeps those zeros, at which a
    // plain literal would end.
    EXPECT_EQ(Encodings::XXTEADecode(cipher), "nine byte\0\0\0\0\0\0\0"s);
    EXPECT_EQ(Encodings::XXTEADecode(cipher + "tail"), "nine byte\0\0\0\0\0\0\0tail"s);
    EXPECT_EQ(Encodings::XXTEADecode("sixsix"), std::nullopt);
    EXPECT_EQ(Encodings::XXTEADecode(""), std::nullopt);
}

TEST(DataFileForm, RoundTripsOnlyUnderTheSameKey) {
    const std::string line = *Encodings::encipherText("x");
    // One byte is padded to eight, and eight bytes take 12 Base64 characters.
    EXPECT_EQ(line.size(), 12u);
    EXPECT_EQ(Encodings::decipherText(line), "x");
    EXPECT_NE(Encodings::decipherText(line, "sixteen other by"), "x");
    EXPECT_EQ(Encodings::encipherText(""), std::nullopt);
}

TEST(Encodings, UrlScrambleAndDigest) {
    EXPECT_EQ(Encodings::URLEncode("a b/(\xe9)"), "a%20b%2F(%E9)");
    EXPECT_EQ(FennickSDK::CHttpRequest::urlencode("(a~)"), "%28a~%29");
    // `+` becomes a space, hex digits may have either case, and the malformed `%4g` ends the
    // result.
    EXPECT_EQ(Encodings::URLDecode("a+b%2f%E9%4gone"), "a b/\xe9");

    std::string text = "abcdefghij";
    Encodings::ConfuseString(text);
    // Only the first three pairs are swapped; `ghij` stays.
    EXPECT_EQ(text, "badcfeghij");

    EXPECT_EQ(lutil_md5_data("abc"), "900150983cd24fb0d6963f7d28e17f72");
}
