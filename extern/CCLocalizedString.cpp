/*
 * Serves texts from a table that the first lookup reads and later ones share; purging empties it,
 * so the next lookup reads the file again.
 */
#include "extern/CCLocalizedString.h"

#include <optional>

#include "engine/files/Plist.h"
#include "extern/CCResource.h"

namespace {

std::optional<engine::Value> texts;

}  // namespace

std::string CCLocalizedString::localizedString(const std::string& key) {
    if (!texts) texts = engine::readPlist(CCResource::getNameWithLang("LocalizedString.plist"));
    const engine::Value& text = (*texts)[key];
    return text.isText() ? text.asString() : key;
}

void CCLocalizedString::purgeLocalizedString() {
    texts.reset();
}
