#include <gtest/gtest.h>

#include <string>

#include "SharedClasses/Weapons/TLCaptureDataManager.h"

namespace {

using Attempt = TLCaptureDataManager::Attempt;

/// A file in which every factor is 1, the wave is flat, and the correction may run from 0.5 to 2.
std::string plainFile() {
    const auto perFish = [](const std::string& value) {
        std::string members;
        for (const char* fish : {"shark", "ray", "lantern", "chelonian", "porgy", "bream", "amphiprion", "puffer",
                                 "anglefish", "croaker", "smallfish", "marlinsfish", "grouperfish"}) {
            members += std::string(members.empty() ? "{" : ",") + '"' + fish + "\":" + value;
        }
        return members + "}";
    };
    const std::string ones = R"(["1","1","1","1","1","1","1"])";
    return R"({"root":{"b3":"0.25","b4":"0","c4":"0","d4":"0","a4_start":"0","a4_step":"0","coins_per_jingli":"0",)"
           R"("a6":"-1","min_g":"0.5","max_g":"2","a2":)" +
           perFish("\"1\"") + R"(,"fish_percent":)" + perFish("\"1\"") + R"(,"fish_part_percent":)" + perFish(ones) +
           R"(,"cannon_percent":)" + ones + R"(,"bullet_percent":)" + ones + R"(,"net_percent":)" + ones + "}}";
}

}  // namespace

TEST(CaptureChance, BuiltInParameters) {
    const struct {
        const char* what;
        Attempt attempt;
        int chance;
    } cases[] = {
        {"a shark under the smallest net, nothing spent", {}, 220},
        {"the wave comes round after 30 steps", {.totalConsume = 1500}, 220},
        {"its steps stretch with the odds", {.odds = 4, .totalConsume = 199}, 220},
        {"the second step", {.totalConsume = 50}, 178},
        {"no odds", {.odds = 0, .totalConsume = 50}, 220},
        {"the shark's tail counts half", {.bodyPart = 4}, 110},
        {"a part that cannot be caught", {.fishLevel = 10, .bodyPart = 1}, 0},
        {"no such part", {.bodyPart = 5}, 0},
        {"the ray has no net", {.netLevel = 8}, 0},
    };
    const TLCaptureDataManager data;
    for (const auto& each : cases) {
        EXPECT_EQ(data.chanceOf(each.attempt), each.chance) << each.what;
    }
    EXPECT_EQ(data.chanceOf({.netLevel = 10}), data.chanceOf({.netLevel = 7}));
}

TEST(CaptureChance, AFileIsTakenWholeOrNotAtAll) {
    TLCaptureDataManager data;
    data.readDataFromText(plainFile());
    EXPECT_EQ(data.chanceOf({}), 2500);
    EXPECT_EQ(data.chanceOf({.totalConsume = 100, .totalGain = 0}), 5000);
    EXPECT_EQ(data.chanceOf({.totalConsume = 100, .totalGain = 900}), 1250);

    for (const auto& [part, damaged] : {std::pair{"\"a6\"", "\"a7\""},
                                        {"\"0.25\"", "0.25"},
                                        {"\"puffer\"", "\"eel\""},
                                        {"\"1\",\"1\"]}}", "\"1\"]}}"}}) {
        std::string text = plainFile();
        text.replace(text.find(part), std::string(part).size(), damaged);
        EXPECT_FALSE(TLCaptureDataManager::checkData(text)) << damaged;
        data.readDataFromText(text);
        EXPECT_EQ(data.chanceOf({}), 220) << damaged;
    }
}
