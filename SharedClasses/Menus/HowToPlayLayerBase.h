#pragma once

#include <array>

#include "engine/scene/Layer.h"
#include "extern/CCBReader/CObject.h"

/// The strip of help pages, seen through a window in the middle of the screen.
class CHelpLayerBase : public engine::Layer {
public:
    static CHelpLayerBase* create() { return engine::make<CHelpLayerBase>(); }
    void visit(const engine::Transform& parent) override;
};

/// The picture of the play screen that frames the help pages, read from "GUI_HowToPlay.ccb".
class CHelpFuncSprite : public CObject {
public:
    static CObject* createInstance() { return new CHelpFuncSprite; }
    void registProperty() override { bindMember("setbgSpriteItem", bgSpriteItem); }
    void didLoadFromCCB() override;

    static inline engine::Node* bgSpriteItem = nullptr;

private:
    static CGenDynamic CHelpFuncSpritegd;
};

/// The how-to-play screen: seven pages that swipes or the remote turn. It is a sub-layer of the main menu.
class HowToPlayLayerBase : public engine::Layer {
public:
    static constexpr int kPageCount = 7;

    ~HowToPlayLayerBase() override;

    bool init() override;
    void show();
    /// Slides the screen out and then goes back.
    void hide();
    /// Returns to the start menu at once.
    virtual void back();
    void keyBackClicked() override { back(); }
    bool isActive() const { return active_; }

    int getCurrentPage() const { return currentPage_; }
    /// Does not move the pages.
    void setCurrentPage(int page) { currentPage_ = page; }
    void movePageLeft();
    void movePageRight();
    /// For the remote: a positive value turns back, any other on. Ignored while the pages move.
    void skFlipPage(float value);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(const engine::Touch& touch) override { return true; }
    void ccTouchMoved(const engine::Touch& touch) override;
    void ccTouchEnded(const engine::Touch& touch) override;

    // This edition has no row of page dots.
    void DrawPageControl() {}
    void indicatorClick() {}
    void pageCtrlValueChange() {}

private:
    void DrawHelpImages();
    void DrawReturnButton();
    void addSampleFigures();
    void turnTo(int page);
    void glideToCurrentPage();
    void activate() { active_ = true; }
    void updateIndicators() { moving_ = false; }

    CHelpLayerBase* pages_ = nullptr;
    std::array<engine::Ref<engine::Node>, kPageCount> pagePictures_;
    int currentPage_ = 0;
    bool active_ = false;
    bool moving_ = false;
};
