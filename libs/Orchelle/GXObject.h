#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {
class Value;
}
class CCCoder;

/// A property-list dictionary that several objects may share; null when there is none.
using SharedDictionary = std::shared_ptr<engine::Value>;

/// The root of the framework's objects: reference counted, with a name and a dictionary of custom properties.
class GXObject : public engine::Object {
public:
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    const SharedDictionary& getCustomProperty() const { return customProperty_; }
    void setCustomProperty(SharedDictionary properties) { customProperty_ = std::move(properties); }

    virtual bool initWithCoder(CCCoder* coder);
    virtual void encodeWithCoder(CCCoder* coder);

private:
    SharedDictionary customProperty_;
    std::string name_;
};
