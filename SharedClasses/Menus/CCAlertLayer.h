#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"
#include "engine/text/Label.h"

/// A message box with a title and one button that slides down over a dimmed screen, and back up when the button is
/// pressed. It is the base of TutorialConfirmLayer. The node that it is added to owns it.
class CCAlertLayer : public engine::LayerColor {
public:
    /// What a button runs. It keeps nothing alive: an owner that goes away first removes its box.
    using Handler = std::function<void()>;

    ~CCAlertLayer() override;

    /// The three files are already mapped to the resource set. Without its background picture the texts and the
    /// button stand alone on the dimmed screen.
    bool initWithTitle(const std::string& title, const std::string& text, const std::string& backgroundFile,
                       const std::string& buttonNormalFile, const std::string& buttonSelectedFile,
                       const std::string& buttonText, Handler callback);

    virtual void show();
    /// The button's handler.
    virtual void dismiss(engine::Object* sender = nullptr);

    engine::Label* getTitleLabel() const { return titleLabel_; }
    void setTitleLabel(engine::Label* label) { titleLabel_ = label; }
    engine::Sprite* getBackgroundSprite() const { return backgroundSprite_; }
    void setBackgroundSprite(engine::Sprite* sprite) { backgroundSprite_ = sprite; }
    engine::Label* getTextLabel() const { return textLabel_; }
    void setTextLabel(engine::Label* label) { textLabel_ = label; }

protected:
    static constexpr float kSlideTime = 0.3f;

    /// Where the box waits, above the screen.
    engine::Point hiddenPosition() const;
    /// Leaves the parent and then runs the handler.
    void removeAndCall(Handler handler);

    Handler okCallback_;

private:
    void end();

    engine::Ref<engine::Label> titleLabel_;
    engine::Ref<engine::Sprite> backgroundSprite_;
    engine::Ref<engine::Label> textLabel_;
};
