#pragma once

#include <string>
#include <vector>

#include "bridge/Text.h"
#include "engine/core/Object.h"

namespace wrapper {

class CCAlertView;

/// Receives the answer to an alert. Its engine object is retained until then.
class CCAlertViewDelegate {
public:
    virtual ~CCAlertViewDelegate() = default;

    virtual engine::Object* delegateAsObject() = 0;
    virtual void clickedButtonAtIndex(int index) = 0;
    /// The alert most recently made for this delegate, until it has been answered.
    virtual CCAlertView* getAlertView() { return alertView_; }

private:
    friend class CCAlertView;
    CCAlertView* alertView_ = nullptr;
};

/// A message box that the host draws. Between `show` and its answer it belongs to the list of shown alerts.
class CCAlertView : public engine::Object {
public:
    /// A new autoreleased alert. The cancel button, unless null, has index 0 and the others follow it.
    static CCAlertView* viewWithTitle(Text title, Text message, CCAlertViewDelegate* delegate, Text cancelTitle,
                                      const std::vector<std::string>& otherTitles = {});
    /// Routes the host's answer to the shown alert with that serial.
    static void invokeClickedButtonAtIndex(int serial, int index);
    static void purgeAlertArray();

    void show();
    void clickedButtonAtIndex(int index);

    /// Null when there is no such button.
    const char* buttonTitleAtIndex(int index) const;
    int getCancelButtonIndex() const { return cancelButtonIndex_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getSerial() const { return serial_; }
    void setSerial(int serial) { serial_ = serial; }

private:
    static std::vector<engine::Ref<CCAlertView>>* s_pAlertArray;

    int tag_ = 0;
    int cancelButtonIndex_ = -1;
    int serial_ = 0;
    std::string title_;
    std::string message_;
    std::vector<std::string> buttonTitles_;

    CCAlertViewDelegate* delegate_ = nullptr;
    engine::Ref<engine::Object> delegateObject_;
    /// Keeps the alert alive while its delegate points at it.
    engine::Ref<CCAlertView> selfWhileAttached_;
};

}  // namespace wrapper
