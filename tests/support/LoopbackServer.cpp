/*
 * Serves canned or computed replies to the code under test over real HTTP. The constructor binds a
 * port and starts a listener thread; each request is then recorded, matched against the handlers
 * and answered on a library thread. Handlers and requests are shared with the test's thread, so
 * both are used under one mutex.
 */
#include "tests/support/LoopbackServer.h"

#include <httplib.h>

#include <future>

/// The server's library is not built with the thread sanitizer, which therefore cannot see how it guards its statics.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libcpp-httplib.so";
}

struct LoopbackServer::State {
    void answer(const httplib::Request& incoming, httplib::Response& response) {
        const Request request{incoming.method, incoming.target, incoming.body};
        Handler handler = [](const Request&) { return Reply{.status = 404}; };
        {
            // The lock covers only the record and the lookup. The handler runs outside it, so it
            // may call getRequests() or handle() itself, and a hanging reply does not block other
            // requests.
            const std::lock_guard lock(mutex);
            requests.push_back(request);
            // There is no break, so a later match replaces an earlier one.
            for (const auto& [part, candidate] : handlers) {
                if (request.target.find(part) != std::string::npos) handler = candidate;
            }
        }
        const Reply reply = handler(request);
        if (reply.hangs) std::shared_future<void>(stopped).wait();
        response.status = reply.status;
        if (!reply.isCut) return response.set_content(reply.body, "text/plain");
        // Announces the full length, then sends half, 5 bytes of 10 for example; returning false
        // makes the library drop the connection.
        response.set_content_provider(reply.body.size(), "text/plain",
                                      [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
    }

    httplib::Server server;
    std::thread listener;
    int port = 0;
    std::promise<void> stop;
    // Must be declared after `stop`, from which it is initialised.
    const std::shared_future<void> stopped = stop.get_future();
    std::mutex mutex;
    std::vector<std::pair<std::string, Handler>> handlers;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    setenv("no_proxy", "127.0.0.1,localhost", true);
    const auto answer = std::bind_front(&State::answer, state_.get());
    httplib::Server& server = state_->server;
    server.Get(".*", answer);
    server.Post(".*", httplib::Server::Handler(answer));
    // One request per connection, so an idle client does not keep a worker thread busy.
    server.set_keep_alive_max_count(1);
    state_->port = server.bind_to_any_port("127.0.0.1");
    state_->listener = std::thread([&server] { server.listen_after_bind(); });
    // Returns only once the server is running, so a test can connect at once. If binding failed
    // there is nothing to wait for.
    while (state_->port > 0 && !server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    // Hanging replies are released first: the listener ends only after its workers have, so join()
    // would otherwise wait for ever.
    state_->stop.set_value();
    state_->server.stop();
    state_->listener.join();
}

std::string LoopbackServer::getAddress() const {
    return "http://127.0.0.1:" + std::to_string(state_->port);
}

void LoopbackServer::handle(const std::string& part, Handler handler) {
    const std::lock_guard lock(state_->mutex);
    state_->handlers.emplace_back(part, std::move(handler));
}

void LoopbackServer::serve(const std::string& part, const Reply& reply) {
    handle(part, [reply](const Request&) { return reply; });
}

std::vector<LoopbackServer::Request> LoopbackServer::getRequests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}
