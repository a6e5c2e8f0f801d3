#pragma once

#include "SharedClasses/Shell/BaseActorBatchNodeBase.h"

/// The base of every fish, bullet, net, coin, chest and starfish. The pool default-constructs the concrete class, sets
/// its type id and calls initWithDef, which must call setDef (its way back to the pool) and initWithkspriteName.
class BaseActor : public BaseActorBatchNodeBase {
public:
    using BaseActorBatchNodeBase::initWithkspriteName;
    /// The texture name is a logical one.
    virtual bool initWithkspriteName(const std::string& spriteName, const std::string& textureName);

    /// The kind id of a fish, by which missions count catches; 0 for other actors.
    virtual int getBaseActorTypeId() const { return typeId_; }
    void setBaseActorTypeId(int typeId) { typeId_ = typeId; }

private:
    int typeId_ = 0;
};
