// "texts": the localised text table of each language.

#include "tools/assetc/Project.h"

namespace assetc {
namespace {

const Format kTexts("texts", [](Project& project, const Entries&) {
    project.outputs.addVariants("LocalizedString.plist", [&](Variant variant) {
        return Recipe::ready(toPlist(project.texts.dictionary(variant.language)));
    });
});

}  // namespace
}  // namespace assetc
