#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <list>
#include <string>

namespace host {

/// Fetches texts over HTTP, each on a thread of its own. Destroying it abandons what is still under way.
class Fetcher {
public:
    using Receiver = std::function<void(const std::string& text)>;

    Fetcher();
    ~Fetcher();

    /// A failed fetch answers with the empty text.
    void fetch(const std::string& url, Receiver receiver);
    /// Runs the receivers of finished fetches on the calling thread.
    void deliver();
    bool isBusy() const { return !fetches_.empty(); }

private:
    struct Fetch {
        std::future<std::string> text;
        Receiver receiver;
    };

    std::atomic<bool> isStopping_ = false;
    std::list<Fetch> fetches_;
};

}  // namespace host
