// "plists", "json" and "enciphered": a JSON value in the form that the game reads. "copies": a file as it is.

#include "sdk/CEncryptionManager.h"
#include "tools/assetc/Project.h"

namespace assetc {
namespace {

const Format kPlists("plists", [](Project& project, const Entry& entry) {
    project.outputs.add(entry.name, Recipe::ready(toPlist(entry.value)));
});

const Format kJson("json", [](Project& project, const Entry& entry) {
    project.outputs.add(entry.name, Recipe::ready(toJsonText(entry.value)));
});

const Format kEnciphered("enciphered", [](Project& project, const Entry& entry) {
    const std::string text = toJsonText(entry.value);
    project.outputs.add(entry.name, Recipe::ready(FennickSDK::CEncryptionManager::encipherText(text).value_or("")));
});

// Reads the source at once, while planning, and moves the bytes into the recipe. An unreadable
// file adds no output and is reported with its path.
void copy(Project& project, const std::string& name, const fs::path& source) {
    if (Bytes bytes = readFile(source)) {
        project.outputs.add(name, Recipe::ready(std::move(*bytes)));
    } else {
        fail("cannot read " + source.string());
    }
}

// Takes the whole list of entries rather than one at a time, so that the two fonts are copied once
// and not again for each entry.
const Format kCopies("copies", [](Project& project, const Entries& entries) {
    copy(project, "fonts/latin.ttf", ASSETC_LATIN_FONT);
    copy(project, "fonts/cjk.ttc", ASSETC_CJK_FONT);
    Project::forEach(entries, [&](const Entry& entry) {
        // A relative source path counts from the folder of the file that has the entry.
        copy(project, entry.name, entry.file.parent_path() / entry.value.asString());
    });
});

}  // namespace
}  // namespace assetc
