#pragma once

#include <string>
#include <string_view>

/// Receives the results of HTTP requests. Every call comes on the HTTP worker thread.
class HttpWrapperDelegate {
public:
    virtual ~HttpWrapperDelegate() = default;

    virtual void httpErrorCallback(const std::string& name, const std::string& tag, int code) {}
    virtual void httpProgressUpdateCallback(const std::string& name, const std::string& tag, float percent) {}
    /// `data` is the reply's body, or for a download the path of the finished file.
    virtual void httpSuccessCallback(const std::string& name, const std::string& tag, const std::string& data,
                                     bool isFile) = 0;
};

/// The game's door to the HTTP client. Results go to the first delegate that was registered under the request's name.
/// There is one wrapper, which the application purges at shutdown.
class HttpWrapper {
public:
    static HttpWrapper* sharedHttpWrapper();
    /// Waits for a delegate call that is running, and forgets all delegates.
    static void purgeHttpWrapper();

    void addGetRequest(const std::string& url, const std::string& query, const std::string& name,
                       const std::string& tag, HttpWrapperDelegate* delegate);
    void addPostRequest(const std::string& url, const std::string& query, const std::string& name,
                        const std::string& tag, HttpWrapperDelegate* delegate);
    void addDownloadRequest(const std::string& url, const std::string& query, const std::string& name,
                            const std::string& tag, HttpWrapperDelegate* delegate);

    /// The body of the next POST: one more form field, or raw bytes in place of everything.
    void addPostData(std::string_view key, std::string_view value);
    void addPostData(const void* bytes, std::size_t length);

    /// Both stay in force for all later requests.
    void setTimeOut(int seconds);
    void setConnectTimeOut(int seconds);

    /// Removes the delegate's first registration, waiting for a call that is running. A delegate calls this before it
    /// is destroyed; being static, it starts no client just for that.
    static void removeDelegate(HttpWrapperDelegate* delegate);

private:
    HttpWrapper() = default;
    void init();

    static void httpSuccessCallback(const std::string& name, const std::string& tag, const std::string& data,
                                    bool isFile);
    static void httpErrorCallback(const std::string& name, const std::string& tag, int code);
    static void httpProgressUpdateCallback(const std::string& name, const std::string& tag, float percent);
};
