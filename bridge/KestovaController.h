#pragma once

#include <array>
#include <string>
#include <vector>

#include "bridge/RemoteCodes.h"
#include "engine/core/Geometry.h"

namespace engine {
class Action;
class Node;
}  // namespace engine
struct goodInfo;

/// The screen that has the remote's focus.
enum KestovaGameStatus : int {
    kStatusStartMenu = 0,
    kStatusStageSelect = 1,
    kStatusPlay = 2,
    kStatusPauseMenu = 3,
    kStatusOptions = 4,
    kStatusShop = 6,
    kStatusHowToPlay = 7,
    kStatusAbout = 8,
    kStatusLoading = 9,
    kStatusNone = 10,
};

/// The TV box's remote and game-pad. There is no touch screen, so the player steers a hand over the screen that has
/// the focus and OK taps where it points; in a game the pad also aims, fires and changes the cannon.
///
/// Every screen reports its status and registers the layer that carries its hand. The controller owns none of them:
/// a registered layer calls `forgetLayer` from its destructor. The process has one controller, on the GL thread.
class KestovaController {
public:
    /// The hand of a menu or of the shop.
    static constexpr int kCursorTag = 1010;
    /// The hand of the play scene.
    static constexpr int kHandTag = 1100;
    static constexpr int kShopRows = 2;
    static constexpr int kShopColumns = 4;

    static KestovaController* sharedKestovaController();

    /// Tell the host whether the pad is aiming or steering the hand.
    static void SKChangeToPlayMode();
    static void SKChangeToMenuMode();
    /// One blink of a highlighted item.
    static engine::Action flash();
    static void cclog(const std::string& text);

    /// A `RemoteKey`.
    void onKeyDown(int keyCode);
    /// A `PadEvent`; ignored until `setSKTouchEnable`.
    void SKTouch(int type, float x, float y);

    // A status is a `KestovaGameStatus`.
    int getNowGameStatus() const { return m_nowGameStatus; }
    void setNowGameStatus(int status) { m_nowGameStatus = status; }
    int getPreGameStatus() const { return preGameStatus_; }
    void setPreGameStatus(int status) { preGameStatus_ = status; }

    engine::Node* getStageSelectLayer() const { return stageSelectLayer_; }
    void setStageSelectLayer(engine::Node* layer) { stageSelectLayer_ = layer; }
    engine::Node* getPauseMenuLayer() const { return pauseMenuLayer_; }
    void setPauseMenuLayer(engine::Node* layer) { pauseMenuLayer_ = layer; }
    engine::Node* getGameOptionLayer() const { return optionLayer_; }
    void setGameOptionLayer(engine::Node* layer) { optionLayer_ = layer; }
    engine::Node* getGameHowToPlayLayer() const { return howToPlayLayer_; }
    void setGameHowToPlayLayer(engine::Node* layer) { howToPlayLayer_ = layer; }
    engine::Node* getGameAboutLayer() const { return aboutLayer_; }
    void setGameAboutLayer(engine::Node* layer) { aboutLayer_ = layer; }
    /// Clears every registration that names this layer.
    void forgetLayer(const engine::Node* layer);

    float getTargetAngle() const { return targetAngle_; }
    void setTargetAngle(float degrees) { targetAngle_ = degrees; }
    engine::Point getTargetPoint() const { return targetPoint_; }
    void setTargetPoint(engine::Point point) { targetPoint_ = point; }
    bool getSKTouchEnable() const { return SKTouchEnable_; }
    void setSKTouchEnable(bool enabled) { SKTouchEnable_ = enabled; }

    /// Whether the stage on a page (0 to 3) of the stage selection is open.
    bool isStageOpen(int page) const;
    void setStageOpen(int page, bool open);
    /// Whether the prompt that a stage (2 to 4) has opened is on the screen.
    bool isStagePromptShown(int stage) const;
    void setStagePromptShown(int stage, bool shown);
    /// Whether the partner grants a bonus on purchases.
    bool hasShopBonus() const { return hasShopBonus_; }
    void setShopBonus(bool granted) { hasShopBonus_ = granted; }

    /// The shop's goods row by row; an index beyond the grid is ignored.
    void setShopGood(int index, const goodInfo& good);
    const goodInfo& getShopGood(int row, int column) const;
    void selectShopCell(int row, int column);

    // Highlighting by item instead of by hand, for remotes without a pointer.
    int getFocusIndex() const { return focusIndex_; }
    void setFocusIndex(int item) { focusIndex_ = item; }
    void pauseSelect(int item);
    void startMenuSelect(int item);
    void changeShopPointPostion();

private:
    static constexpr float kKeyStep = 20;

    KestovaController();
    ~KestovaController();

    // The remote's keys.
    void buttonUp() { SKTouchMove({0, kKeyStep}); }
    void buttonDown() { SKTouchMove({0, -kKeyStep}); }
    void buttonLeft() { SKTouchMove({-kKeyStep, 0}); }
    void buttonRight() { SKTouchMove({kKeyStep, 0}); }
    void buttonOK() { SKClick(); }
    void buttonBack();
    void buttonUseBattery();
    void buttonGoShop();
    // Its menu key and its diagonals mean nothing in this game.
    void buttonMenu() {}
    void buttonUpLeft() {}
    void buttonUpRight() {}
    void buttonDownRight() {}
    void buttonDownLeft() {}

    // The pad's events.
    void SKNoDevice() { pausePlay(); }
    void SKTouchMove(engine::Point delta);
    void SKTouchDown();
    void SKTouchEnd();
    void SKClick();
    void SKTouchDrag(float value);
    void SKTarget(float value);
    void SKFire();
    void SKWeaponUp() { changeWeapon(true); }
    void SKWeaponDown() { changeWeapon(false); }
    void SKSwitchToMenuMode() { showHand(true); }
    void SKSwitchToPlayMode() { showHand(false); }
    // Its four shell keys mean nothing in this game.
    void SKBulletUp() {}
    void SKBulletDown() {}
    void SKBulletLeft() {}
    void SKBulletRight() {}

    void leaveStageSelect();
    void giveUp();
    void pausePlay();
    void changeWeapon(bool up);
    void showHand(bool visible);
    engine::Node* findCursor() const;
    engine::Node* wakeCursor();
    void stopAllPauseLayerAction();

    std::array<bool, 4> stageOpen_{};
    std::array<bool, 3> stagePromptShown_{};
    std::vector<goodInfo> shopGoods_;
    int focusIndex_ = 0;
    int shopX_ = 0;
    int shopY_ = 0;
    bool hasShopBonus_ = false;

    engine::Node* stageSelectLayer_ = nullptr;
    engine::Node* pauseMenuLayer_ = nullptr;
    engine::Node* optionLayer_ = nullptr;
    engine::Node* howToPlayLayer_ = nullptr;
    engine::Node* aboutLayer_ = nullptr;

    float targetAngle_ = 90;
    engine::Point targetPoint_;
    bool SKTouchEnable_ = false;
    int m_nowGameStatus = kStatusNone;
    int preGameStatus_ = kStatusStartMenu;
};

namespace wrapper {

/// The TV box itself.
class KestovaBox {
public:
    /// Ends the program without asking.
    static void killApp();
    static float getPointX();
    static float getPointY();
};

/// The partner's game-pad service.
class SKGame {
public:
    static void changeToPlayMode();
    static void changeToMenuMode();
    /// Whether the partner edition grants its start bonus.
    static bool skJudgeShopBonus();
};

}  // namespace wrapper
