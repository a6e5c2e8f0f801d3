/*
 * Formats log lines and writes them to standard error, and counts failed assertions.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Text.h"

namespace engine {
namespace {

std::atomic<int> assertionCount = 0;

void writeLine(const std::string& line) {
    std::fprintf(stderr, "tidalune: %s\n", line.c_str());
}

}  // namespace

void logError(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    writeLine(formatList(pattern, arguments));
    va_end(arguments);
}

void log(const char* pattern, ...) {
    // The environment is read at the first call only; a later change has no effect.
    static const bool tracing = std::getenv("TIDALUNE_TRACE") != nullptr;
    if (!tracing) return;
    va_list arguments;
    va_start(arguments, pattern);
    writeLine(formatList(pattern, arguments));
    va_end(arguments);
}

void reportAssertion(const char* path, const char* function, int line) {
    ++assertionCount;
    // The text is built first and passed as an argument, so a percent sign in the path is not
    // taken as a pattern.
    logError("%s: %s", "Assert error", format("%s function:%s line:%d", path, function, line).c_str());
}

int getAssertionCount() {
    return assertionCount;
}

}  // namespace engine
