#pragma once

namespace wrapper {

/// A wall of offers, shown by the host, on which the player can earn coins.
class IAppPromotion {
public:
    virtual ~IAppPromotion() = default;
    virtual void show() = 0;
    /// Asks the host for what has been earned; the answer comes to `onReceiveReward`.
    virtual void checkReward() = 0;
    virtual void onReceiveReward(int error, int amount) = 0;
};

/// The maker's own wall of more games.
class MoreGameWrapper : public IAppPromotion {
public:
    static MoreGameWrapper* sharedWrapper();
    static void purgeSharedWrapper();
    static bool isEnabled();

    void show() override;
    void checkReward() override;
    void onReceiveReward(int error, int amount) override;
    void showFullScreenAD() {}
};

/// The Tapjoy offer wall, whose points are paid out as coins and then spent.
class TapjoyWrapper : public IAppPromotion {
public:
    static TapjoyWrapper* sharedWrapper();
    static void purgeSharedWrapper();
    static bool isEnabled();

    void show() override;
    void checkReward() override;
    void onReceiveReward(int error, int amount) override;
    void spendTapPoints(int points);
};

/// Picks the wall that the edition supports and the server configuration asks for.
class AppPromotion {
public:
    static void showMoreGame();
    static void checkAppPromotionReward();
};

}  // namespace wrapper
