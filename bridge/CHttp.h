#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct HttpRequestPacket;

/// The asynchronous HTTP client. Any thread queues a request; one worker thread sends them in order, one at a time,
/// and calls the callbacks with the results. Game code uses it through `HttpWrapper`. The one client starts on first
/// use and runs until the process ends.
class CHttp {
public:
    enum Status { kStatusRunning = 2, kStatusEnded = 3 };

    struct Callbacks {
        std::function<void(const std::string& name, const std::string& tag, int code)> error;
        std::function<void(const std::string& name, const std::string& tag, const std::string& data, bool isFile)>
            success;
        std::function<void(const std::string& name, const std::string& tag, float percent)> progress;
        /// Gets the path of the download named "json_ResourceList".
        std::function<void(const std::string& path)> resourceList;
        /// Judges the download folder once the expected number of files is in it.
        std::function<bool(const std::string& path)> verify;
    };

    static CHttp* sharedHttp();
    static void clearSharedHttp();

    ~CHttp();

    /// An HTTP status of 400 or more is an error.
    bool addGetRequest(const std::string& url, const std::string& query, const std::string& name,
                       const std::string& tag);
    /// Sends and empties the form buffer. Any reply is a success, whatever its status.
    bool addPostRequest(const std::string& url, const std::string& query, const std::string& name,
                        const std::string& tag);
    /// Saves the URL's last path segment in the download folder. The file gets its name only when it is complete.
    bool addDownloadRequest(const std::string& url, const std::string& name);

    /// A pair that does not fit the form buffer, with its separator and the text's end, is left out.
    void add_PostData(std::string_view key, std::string_view value);
    void add_PostData(const void* bytes, std::size_t length);
    void init_PostData();

    // All of these apply to the requests that are queued afterwards.
    void addHeader(const std::string& line);
    void setFileSavePath(const std::string& folder);
    void setTimeOut(int seconds) { timeOut_ = seconds; }
    void setConnectTimeOut(int seconds) { connectTimeOut_ = seconds; }
    void setAllowResumeForFileDownloads(bool allow) { allowResume_ = allow; }

    Callbacks callbacks();
    void setCallbacks(Callbacks callbacks);
    void setExpectedDownloadCount(int count) { expectedDownloads_ = count; }

    int getCurObjStatus(const std::string& name);
    /// Whether no download is waiting or running.
    bool curStatusAllIsEnd();
    /// The bytes that the running download received in its last tenth of a second.
    int getDownSpeed() const { return downloadSpeed_; }

    /// Ends the worker and drops every request. The client takes no further ones.
    void clear();

private:
    friend struct HttpRequestPacket;

    CHttp();
    void init();
    std::unique_ptr<HttpRequestPacket> newPacket(int kind, const std::string& url, const std::string& name,
                                                 const std::string& tag);
    bool enqueue(std::unique_ptr<HttpRequestPacket> packet);

    static void requestThread(CHttp* client);
    /// Sends the first request of the queue, if there is one, and delivers its result.
    void serveQueue();
    /// Drives a transfer to its end and answers libcurl's result code.
    int performRequest(HttpRequestPacket& packet);
    void recvRespon(HttpRequestPacket& packet, int result);
    void announceDownload(HttpRequestPacket& packet);

    void* multi_ = nullptr;
    std::thread worker_;
    std::atomic<bool> stopping_ = false;

    std::atomic<int> connectTimeOut_ = 10;
    std::atomic<int> timeOut_ = 30;
    std::atomic<bool> allowResume_ = false;
    std::atomic<int> downloadSpeed_ = 0;
    std::atomic<int> expectedDownloads_ = 0;
    int completedDownloads_ = 0;

    std::mutex mutex_;  ///< Guards everything below.
    std::deque<std::unique_ptr<HttpRequestPacket>> queue_;
    Callbacks callbacks_;
    std::vector<std::string> headers_;
    std::string fileSavePath_;
    std::string form_;
    std::size_t formCapacity_ = 4096;
};

// The same client, for code that registers plain callbacks.
bool http_getRequest(const std::string& url, const std::string& query, const std::string& name, const std::string& tag);
bool http_postRequest(const std::string& url, const std::string& query, const std::string& name,
                      const std::string& tag);
bool http_downloadRequest(const std::string& url, const std::string& name);
void http_addPostData(std::string_view key, std::string_view value);
void http_addHeader(const char* line);
void http_setFileSavePath(const char* folder);
void http_setTimeOut(int seconds);
void http_setConnectTimeOut(int seconds);
void http_setAllowResumeForFileDownloads(bool allow);
/// Refused unless the error, success and progress callbacks are all given.
void http_RegisterCallback(CHttp::Callbacks callbacks);
int http_getCurObjStatus(const std::string& name);
bool http_curStatusAllIsEnd();
int http_getDownSpeed();
void http_killThread();
