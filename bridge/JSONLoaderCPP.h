#pragma once

#include <string>

/// Receives a JSON reply from the game server.
class JSONLoaderDelegateCPP {
public:
    virtual ~JSONLoaderDelegateCPP() = default;

    virtual void JSONLoaderDidLoad(const std::string& text) = 0;
    virtual void JSONLoaderDidFailedLoad(const std::string& text) = 0;
    virtual void JSONLoaderDidStart() {}
};

/// Fetches a JSON reply on platforms where the library does so itself. Here the Java side downloads, so the loader
/// does nothing and its delegate is never called.
class JSONLoaderCPP {
public:
    void initWithURL(const std::string& url, JSONLoaderDelegateCPP* delegate) {}
    void setRequestMethod(const std::string& method) {}
    void start() {}
    void startWithPriority(int priority) {}
    void suspend(bool suspended) {}
    void cancel() {}
};
