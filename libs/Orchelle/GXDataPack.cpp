/*
 * Manages two independent shared packs: one without a name, made on first use, and one that is
 * opened by name and can be replaced.
 */
#include "libs/Orchelle/GXDataPack.h"

#include "libs/Orchelle/GXFileUtils.h"

namespace {

engine::Ref<GXDataPack> namedPack;

void openNamedPack(const std::string& name) {
    namedPack = engine::makeRef<GXDataPack>();
    namedPack->initWithPakData(name);
}

}  // namespace

GXDataPack* GXDataPack::sharedPacker() {
    static const engine::Ref<GXDataPack> pack = engine::make<GXDataPack>();
    return pack;
}

GXDataPack* GXDataPack::sharedPackerWithData(const std::string& name) {
    // Once a named pack exists, the name passed here is ignored; replaceSharedPacker changes it.
    if (!namedPack) openNamedPack(name);
    return namedPack;
}

bool GXDataPack::replaceSharedPacker(const std::string& name) {
    if (!namedPack) return false;
    openNamedPack(name);
    return true;
}

bool GXDataPack::initWithPakData(const std::string& name) {
    // Records the path without opening the file, so a wrong name is not noticed here.
    path_ = GXFileUtils::gameRootDir() + name;
    return true;
}
