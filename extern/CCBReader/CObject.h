#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Layer.h"
#include "extern/CCBReader/CClassFactory.h"

/// The base of every layer that a layout file names as its custom class. The reader constructs it (without calling
/// init), calls registProperty, hands it the named nodes, and calls didLoadFromCCB. Every menu item of the file
/// reports to menuCallBack, which tells them apart by tag.
class CObject : public engine::Layer {
public:
    using MemberSetter = std::function<void(engine::Node*)>;
    using Method = std::function<void(engine::Object*)>;

    /// A new instance that is not autoreleased.
    static CObject* createInstance() { return new CObject; }

    virtual void didLoadFromCCB() {}
    /// Says, with bindMember and bindSetter, which of the file's named nodes the layer wants.
    virtual void registProperty() {}
    virtual void registMethod() {}
    virtual void menuCallBack(engine::Node* sender) {}

    /// Hands a node to the setter registered under "set" + memberName; false when there is none.
    bool assignMember(const std::string& memberName, engine::Node* node);

protected:
    /// `bindMember("setm_title", m_title)` stores the node named "m_title", or null if it is of another class.
    template <typename T>
    void bindMember(const std::string& key, T*& member) {
        memberSetters_[key] = [&member](engine::Node* node) { member = dynamic_cast<T*>(node); };
    }
    template <typename T>
    void bindMember(const std::string& key, engine::Ref<T>& member) {
        memberSetters_[key] = [&member](engine::Node* node) { member = dynamic_cast<T*>(node); };
    }
    /// `bindSetter("setprogressBar", &LoadingLayer::setprogressBar)` does the same through a member function.
    template <typename Layer, typename T>
    void bindSetter(const std::string& key, void (Layer::*setter)(T*)) {
        memberSetters_[key] = [this, setter](engine::Node* node) {
            (static_cast<Layer*>(this)->*setter)(dynamic_cast<T*>(node));
        };
    }

    std::map<std::string, MemberSetter> memberSetters_;
    std::map<std::string, Method> methods_;

private:
    static CGenDynamic CObjectgd;
};
