/*
 * Feeds each reader its sound seed, which it must take, and a lone byte 0xFF, which it must
 * refuse. The damaged forms only have to be survived, so their answers are dropped.
 */
#include "tests/fuzz/Readers.h"
#include "tests/support/GameFixture.h"

using Seeds = GameFixture;

TEST_F(Seeds, EveryReaderTakesItsSeedAndSurvivesItsDamagedForms) {
    run("menu");
    for (const fuzz::Reader& reader : fuzz::readers()) {
        SCOPED_TRACE(reader.name);
        const std::string seed = fuzz::loadSeed(reader.seed);
        EXPECT_TRUE(fuzz::feed(reader, sandbox(), seed));
        EXPECT_FALSE(fuzz::feed(reader, sandbox(), "\xff"));

        for (const char* number : fuzz::kAwkwardNumbers) {
            fuzz::feed(reader, sandbox(), fuzz::withNumbers(seed, number));
        }
        // A seed of 800 bytes is damaged at 1, 101 and so on to 701.
        for (std::size_t at = 1; at < seed.size(); at += seed.size() / 8) {
            fuzz::feed(reader, sandbox(), seed.substr(0, at));
            fuzz::feed(reader, sandbox(), std::string(seed).replace(at, 4, "\xff\xff\xff\x7f"));
        }
    }
}
