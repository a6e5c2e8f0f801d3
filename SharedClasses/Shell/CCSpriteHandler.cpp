/*
 * Tries the name as a picture file first and, if that gives no sprite, as a frame of a loaded
 * sheet.
 */
#include "SharedClasses/Shell/CCSpriteHandler.h"

#include "engine/files/Files.h"
#include "extern/CCResource.h"

using namespace engine;

Sprite* CCSpriteHandler::getSpriteWithScale(const std::string& name, float scale, bool withLanguage) {
    {
        // Ends with this block, before the frame is looked up.
        const files::Probing probing;
        const std::string file = withLanguage ? CCResource::getNameWithLang(name) : CCResource::getName(name);
        if (Sprite* sprite = Sprite::create(file)) return sprite;
    }
    Sprite* sprite = Sprite::createWithFrameName(name);
    if (sprite) sprite->setScale(scale);
    return sprite;
}
