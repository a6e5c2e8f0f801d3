#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// A real HTTP server on a free loopback port, from construction to destruction.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// The path with its query, as it was sent.
        std::string target;
        std::string body;
    };
    struct Reply {
        std::string body;
        int status = 200;
        /// Says nothing until the server is destroyed.
        bool hangs = false;
        /// Announces the whole body but hangs up half-way through it.
        bool isCut = false;
    };
    using Handler = std::function<Reply(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:port".
    std::string getAddress() const;

    /// Answers every request whose target contains `part`; the latest match wins, and with none the answer is 404.
    /// The handler runs on one of the server's threads.
    void handle(const std::string& part, Handler handler);
    void serve(const std::string& part, const Reply& reply);

    std::vector<Request> getRequests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
