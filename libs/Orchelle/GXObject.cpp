/*
 * Reads and writes the name and custom properties under matching keys. GXGameObject calls both
 * before handling its own fields.
 */
#include "libs/Orchelle/GXObject.h"

#include "libs/Orchelle/CCCoder.h"

bool GXObject::initWithCoder(CCCoder* coder) {
    name_ = coder->decode<std::string>("name");
    customProperty_ = coder->decode<SharedDictionary>("customProperty");
    return true;
}

void GXObject::encodeWithCoder(CCCoder* coder) {
    coder->encodeObject(name_, "name");
    coder->encodeObject(customProperty_, "customProperty");
}
