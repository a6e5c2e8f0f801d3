#pragma once

#include "SharedClasses/Menus/CCAlertLayer.h"

/// The confirm box of the whole game: a message, an OK button and perhaps a cancel button, over a guard that swallows
/// every other touch. The buttons only call back; whoever opened the box closes it with `hide` or `removeSelf`.
class TutorialConfirmLayer : public CCAlertLayer {
public:
    // The usual faces. A face is the name of a loaded sprite frame, or else plain text.
    static constexpr char kOkFace[] = "font_teach_03.png";
    static constexpr char kCancelFace[] = "font_teach_04.png";

    /// Builds a box, adds it to `parent` and shows it. Without `cancelCallback` it has one button, and without
    /// `backgroundSprite` the usual board.
    static TutorialConfirmLayer* open(engine::Node* parent, int zOrder, const std::string& text,
                                      const std::string& okFace, const std::string& cancelFace, Handler okCallback,
                                      Handler cancelCallback = nullptr, engine::Sprite* backgroundSprite = nullptr);

    /// The title and the two button files are not shown. `backgroundFile` is already mapped to the resource set.
    bool initWithTitle(const std::string& title, const std::string& text, const std::string& backgroundFile,
                       const std::string& buttonNormalFile, const std::string& buttonSelectedFile,
                       const std::string& okFace, const std::string& cancelFace, Handler okCallback,
                       Handler cancelCallback, engine::Sprite* backgroundSprite);
    /// In place of `initWithTitle`: an invisible guard that swallows every touch until it is removed.
    void justInit();

    /// Slides the box in; its buttons work once it has arrived.
    void show() override;
    /// Slides the box out and removes it.
    void hide();
    void removeSelf();
    /// Removes the box and then calls the cancel callback.
    void endWithCancel();
    void activate() { active_ = true; }
    bool isActive() const { return active_; }

    // The handlers of the two buttons.
    void dismiss(engine::Object* sender = nullptr) override;
    void cancel(engine::Object* sender = nullptr);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(const engine::Touch& touch) override { return true; }

private:
    void addMessage(const std::string& text, bool ownBoard);
    void addButtons(const std::string& okFace, const std::string& cancelFace, bool ownBoard);
    void initFishImage();
    void press(Handler handler);

    Handler cancelCallback_;
    bool active_ = false;
};
