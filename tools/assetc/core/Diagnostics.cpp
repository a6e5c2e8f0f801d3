#include "tools/assetc/core/Diagnostics.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <vector>

namespace assetc {
namespace {

thread_local std::vector<std::string> places;
std::mutex reportedMutex;
std::set<std::string> reported;

}  // namespace

Where::Where(std::string place) {
    places.push_back(std::move(place));
}

Where::~Where() {
    places.pop_back();
}

std::string Where::path() {
    std::string path;
    for (const std::string& place : places) {
        path += (path.empty() ? "" : ": ") + place;
    }
    return path;
}

void fail(const std::string& what) {
    const std::string line = Where::path() + ": error: " + what;
    const std::lock_guard lock(reportedMutex);
    // An entry is visited once for each set and language; its mistake is worth one line.
    if (reported.insert(line).second) std::fprintf(stderr, "%s\n", line.c_str());
}

bool anyFailure() {
    const std::lock_guard lock(reportedMutex);
    return !reported.empty();
}

}  // namespace assetc
