/*
 * Shows message boxes through Java and brings each answer back to its delegate. `show` gives the
 * alert a fresh serial and lists it; the answer names that serial, `invokeClickedButtonAtIndex`
 * finds the alert, and `clickedButtonAtIndex` informs the delegate and undoes the ties between the
 * two.
 */
#include "bridge/AlertView.h"

#include "bridge/Java.h"

namespace wrapper {
namespace {

int lastSerial = 0;

}  // namespace

std::vector<engine::Ref<CCAlertView>>* CCAlertView::s_pAlertArray = nullptr;

CCAlertView* CCAlertView::viewWithTitle(Text title, Text message, CCAlertViewDelegate* delegate, Text cancelTitle,
                                        const std::vector<std::string>& otherTitles) {
    auto* view = engine::autoreleased(new CCAlertView());
    view->title_ = title.str();
    view->message_ = message.str();
    if (engine::Object* object = delegate ? delegate->delegateAsObject() : nullptr) {
        delegate->alertView_ = view;
        // The delegate holds only a plain pointer to the alert, so the alert retains itself.
        // `clickedButtonAtIndex` breaks this cycle.
        view->selfWhileAttached_ = view;
        view->delegate_ = delegate;
        view->delegateObject_ = object;
    }
    if (!cancelTitle.isNull()) {
        view->cancelButtonIndex_ = 0;
        view->buttonTitles_.push_back(cancelTitle.str());
    }
    view->buttonTitles_.insert(view->buttonTitles_.end(), otherTitles.begin(), otherTitles.end());
    return view;
}

void CCAlertView::show() {
    if (!s_pAlertArray) s_pAlertArray = new std::vector<engine::Ref<CCAlertView>>();
    // An alert that is already on show is not sent twice.
    if (std::ranges::count(*s_pAlertArray, this, &engine::Ref<CCAlertView>::get) > 0) return;

    java::Call request("showAlertView", java::signature<void, int, Text, Text, java::Strings>());
    // Without the Java method no answer could come, so the alert is not listed.
    if (!request.isFound()) return;
    setSerial(++lastSerial);
    // Listed before the request runs, so that even an immediate answer finds it.
    s_pAlertArray->emplace_back(this);
    const jvalue arguments[] = {request.pack(serial_), request.pack(Text(title_)), request.pack(Text(message_)),
                                request.pack(buttonTitles_)};
    request.run(arguments);
}

void CCAlertView::invokeClickedButtonAtIndex(int serial, int index) {
    if (!s_pAlertArray) return;
    const auto view = std::ranges::find_if(*s_pAlertArray, [&](auto& shown) { return shown->serial_ == serial; });
    if (view != s_pAlertArray->end()) (*view)->clickedButtonAtIndex(index);
}

void CCAlertView::clickedButtonAtIndex(int index) {
    // Dropping the references below may release the last one, yet `this` is still needed for the
    // final erase.
    const engine::Ref<CCAlertView> alive(this);
    if (delegate_) {
        delegate_->clickedButtonAtIndex(index);
        // The callback may have made another alert for the same delegate; that newer pointer must
        // survive.
        if (delegate_->alertView_ == this) delegate_->alertView_ = nullptr;
        delegate_ = nullptr;
        selfWhileAttached_.reset();
        delegateObject_.reset();
    }
    if (s_pAlertArray) std::erase_if(*s_pAlertArray, [this](auto& shown) { return shown.get() == this; });
}

void CCAlertView::purgeAlertArray() {
    // The pointer is null before the list is deleted, so code run by the alerts' destructors meets
    // no half-deleted list.
    delete std::exchange(s_pAlertArray, nullptr);
}

const char* CCAlertView::buttonTitleAtIndex(int index) const {
    return index >= 0 && index < std::ssize(buttonTitles_) ? buttonTitles_[index].c_str() : nullptr;
}

}  // namespace wrapper
