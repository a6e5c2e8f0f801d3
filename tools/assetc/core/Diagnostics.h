#pragma once

#include <string>

namespace assetc {

/// Names what this thread is working on (a file, an entry, a part) for as long as it lives, so that a mistake can be
/// reported with the way to it.
class Where {
public:
    explicit Where(std::string place);
    ~Where();
    Where(const Where&) = delete;
    Where& operator=(const Where&) = delete;

    /// The enclosing places, outermost first.
    static std::string path();
};

/// Reports a mistake in the sources. Work goes on, so that one run shows every mistake, but the build fails.
void fail(const std::string& what);

bool anyFailure();

}  // namespace assetc
