/*
 * Sends named events to Java, unless reporting is disabled or the name is null.
 * `logEventAdditional` adds the player's level, coins and gems, then goes through the same path as
 * `logEvent` with parameters. Coin amounts are reported as buckets from the ladders, not as exact
 * numbers.
 */
#include "bridge/Analytics.h"

#include "Classes/Player/PlayerActor.h"
#include "app/ModuleCustomConfig.h"
#include "bridge/Java.h"
#include "extern/CCLocalizedString.h"

namespace wrapper {
namespace {

struct Rung {
    int from;
    int bucket;
};
constexpr Rung kCurrentCoinsLadder[] = {{0, 1},    {11, 2},    {100, 3},   {500, 4},    {2000, 5},
                                        {5000, 6}, {20000, 7}, {50000, 8}, {200000, 9}, {500000, 10}};
constexpr Rung kHighestCoinsLadder[] = {{200, 1},   {500, 2},   {1000, 4},   {2000, 5},   {5000, 6},
                                        {20000, 7}, {50000, 8}, {200000, 9}, {500000, 10}};

// The last rung reached wins, so a ladder must be in ascending order. On the ladder for current
// coins, 1500 passes 0, 11, 100 and 500 and gives bucket 4. An amount below the first rung gives
// 0, as 150 does on the ladder for highest coins.
int climb(std::span<const Rung> ladder, int coins) {
    int bucket = 0;
    for (const Rung& rung : ladder) {
        if (coins >= rung.from) bucket = rung.bucket;
    }
    return bucket;
}

bool isReported(Text name) {
    return !ModuleCustomConfig::disableFlurry && !name.isNull();
}

}  // namespace

void FlurryAPI::logEvent(Text name) {
    if (isReported(name)) java::call("logEvent", name);
}

void FlurryAPI::logEvent(Text name, const Parameters& parameters) {
    if (isReported(name)) java::call("logEvent", name, java::Table(parameters.begin(), parameters.end()));
}

void FlurryAPI::logEventAdditional(Text name) {
    Parameters parameters;
    const auto add = [&](const char* key, int value) {
        // The key is sent as its localized string, and the number as decimal text.
        parameters.emplace(CCLocalizedString::localizedString(key), std::to_string(value));
    };
    const PlayerActor* player = PlayerActor::sharedActor();
    add("playerLevel", player->getPlayerLevel());
    add("playerCurMoney", getCurrentCoinsBucket(player->getCoins()));
    add("hightestPlayerMoney", getHighestCoinsBucket(player->gethightestHaveMoney()));
    add("playerGemNum", player->getGemNumber());
    logEvent(name, parameters);
}

int FlurryAPI::getCurrentCoinsBucket(int coins) {
    return climb(kCurrentCoinsLadder, coins);
}

int FlurryAPI::getHighestCoinsBucket(int coins) {
    return climb(kHighestCoinsLadder, coins);
}

}  // namespace wrapper
