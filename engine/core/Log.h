#pragma once

namespace engine {

/// A line of the log (standard error) that always shows: something went wrong.
void logError(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

/// A debug trace, shown only when the environment has TIDALUNE_TRACE.
void log(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

/// The "Assert error" box. It goes to the log and is counted; execution continues.
void reportAssertion(const char* path, const char* function, int line);
int getAssertionCount();

}  // namespace engine

#define ENGINE_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : ::engine::reportAssertion(__FILE__, __func__, __LINE__))
