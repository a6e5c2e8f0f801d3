// The asset compiler. assets/README.md describes its sources.

#include <cstdio>
#include <cstdlib>

#include "tools/assetc/Preview.h"

using namespace assetc;

namespace {

constexpr const char* kUsage = R"(usage: assetc [--sources FOLDER] [--cache FOLDER] --out FOLDER
       assetc [--sources FOLDER] [--cache FOLDER] --preview SHEET.png
              [--set small|large|tv] [--lang en|cn|tr] [--zoom FACTOR] SUBJECT...
A subject is a source file, a name (with * and ? as wildcards), or a layer line.
)";

// Finds the position of the entry with that name. An unknown name is reported and answered with 0,
// which keeps the index valid while the run goes on to its failing exit status.
template <typename Table>
int indexOf(const Table& table, const std::string& name) {
    for (int index = 0; index < std::ssize(table); ++index) {
        if (name == table[index].name) return index;
    }
    fail("no set or language is called " + name);
    return 0;
}

std::string defaultCacheFolder() {
    const char* shared = std::getenv("TIDALUNE_ASSET_CACHE");
    // A variable that is set but empty counts as unset.
    return shared && *shared ? shared : ASSETC_CACHE;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::vector<std::string> subjects;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // An option takes the next argument as its value, whatever that looks like. One at the
        // very end has no value and falls among the subjects.
        if (argument.starts_with("--") && i + 1 < argc) {
            options.set(argument.substr(2), argv[++i]);
        } else {
            subjects.push_back(argument);
        }
    }
    options.allowOnly("sources cache out preview set lang zoom");
    const bool previewing = options.find("preview") != nullptr;
    // A preview needs at least one subject; a build needs `--out` and takes no subjects. Otherwise
    // the usage is shown and the status is 2, while 1 stands for failures in the sources.
    if (anyFailure() || (previewing ? subjects.empty() : !options.find("out") || !subjects.empty())) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    Project project(options.text("sources", ASSETC_SOURCES), options.text("cache", defaultCacheFolder()));
    project.plan();
    if (previewing) {
        const Variant variant = {indexOf(kSets, options.text("set", "tv")),
                                 indexOf(kLanguages, options.text("lang", "en"))};
        if (const Bytes sheet = drawPreview(project, subjects, variant, options.number("zoom", 1))) {
            writeFile(options.text("preview"), *sheet);
        }
    } else if (const int written = project.outputs.build(options.text("out"), project.cache)) {
        // Reached only when something was written, so an up-to-date build stays silent.
        std::printf("Built %d asset files\n", written);
    }
    return anyFailure() ? 1 : 0;
}
