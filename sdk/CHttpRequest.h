#pragma once

#include <array>
#include <atomic>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace FennickSDK {

enum class _CommunicationType { Synchronous = 0, Threaded = 1 };

/// One blocking HTTP request of the data SDK, which can also run on a thread of its own. Success always means a
/// complete transfer with status 200. While a threaded request runs, only `CancelRequest` may be called.
class CHttpRequest {
public:
    enum class Method { Post = 0, Get = 1 };
    using NotifyFunc = std::function<void(void* userData, CHttpRequest& request, bool success)>;

    CHttpRequest();
    ~CHttpRequest();
    CHttpRequest(const CHttpRequest&) = delete;
    CHttpRequest& operator=(const CHttpRequest&) = delete;

    void setMethod(Method method) { method_ = method; }
    void SetRequestURL(std::string url) { url_ = std::move(url); }
    void SetMessageToServer(std::string body) { messageToServer_ = std::move(body); }
    /// Called on the request's thread when a threaded request ends.
    void SetNotifyFunc(NotifyFunc notify) { notify_ = std::move(notify); }

    /// The request's result, or for a threaded one whether it started.
    bool StartRequest(_CommunicationType mode, void* userData = nullptr);
    /// Makes the running transfer fail at once.
    void CancelRequest() { cancelled_ = true; }

    const std::string& getLastWebResponse() const { return response_; }
    int GetStatusCode();
    std::string GetErrorMessage();
    bool isCurlInit() const { return curl_ != nullptr; }
    void getSuccesfulInfo(bool success) {}

    bool performGet(const std::string& url);
    bool performPost(const std::string& url, const std::string& body);
    bool performPost(const std::string& url, const void* bytes, std::size_t length);
    bool performDownload(const std::string& url, const std::string& path);

    static std::string urlencode(std::string_view text);

private:
    static std::size_t curlCallback(char* data, std::size_t size, std::size_t count, void* request);
    static std::size_t curlDownloadCallback(char* data, std::size_t size, std::size_t count, void* request);

    void AsynThreadFunc(void* userData);
    void endThread();
    bool runRequest();
    void prepareStandardParams();
    bool transfer(const std::string& url);

    Method method_ = Method::Post;
    std::string url_;
    std::string messageToServer_;
    std::string response_;
    NotifyFunc notify_;
    std::thread thread_;
    std::atomic<bool> cancelled_ = false;

    void* curl_ = nullptr;
    std::array<char, 1024> errorBuffer_{};
    std::string body_;
    std::FILE* downloadFile_ = nullptr;
    std::size_t downloadedBytes_ = 0;
};

}  // namespace FennickSDK
