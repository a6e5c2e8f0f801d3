#pragma once

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>

#include "bridge/CHttp.h"

/// Prints one of the HTTP client's error lines.
void http_log(const std::string& message, int line = __builtin_LINE(), const char* function = __builtin_FUNCTION());

/// One request of the HTTP client, with its libcurl handle and whatever it has received. The client's queue owns it.
struct HttpRequestPacket {
    enum Kind { kGet = 1, kPost = 2, kDownload = 3 };

    HttpRequestPacket(CHttp& client, Kind kind, std::string url, std::string name, std::string tag);
    ~HttpRequestPacket();
    HttpRequestPacket(const HttpRequestPacket&) = delete;
    HttpRequestPacket& operator=(const HttpRequestPacket&) = delete;

    bool openFile(const std::string& path, bool resume);
    /// Sets the handle's options; false, with a log line, when libcurl refuses one.
    bool configure(const std::vector<std::string>& headerLines, long connectTimeOut, long timeOut);
    /// Closes a download and gives it its final name.
    bool keepFile();
    void closeFile();

    CHttp& client;
    const Kind kind;
    const std::string url;
    const std::string name;
    const std::string tag;
    std::atomic<int> status = CHttp::kStatusRunning;
    CURL* const handle;
    std::string postBody;
    std::string response;
    std::string filePath;

private:
    static std::size_t wrteHeader(char* data, std::size_t size, std::size_t count, void* packet);
    static std::size_t writeData(char* data, std::size_t size, std::size_t count, void* packet);
    static std::size_t writeFile(char* data, std::size_t size, std::size_t count, void* packet);
    static int progress_callback(void* packet, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t);

    std::string tempPath() const { return filePath + ".temp"; }

    curl_slist* headers_ = nullptr;
    std::FILE* file_ = nullptr;
    curl_off_t resumeOffset_ = 0;
    curl_off_t totalSize_ = -1;
    std::chrono::steady_clock::time_point sampleStart_ = std::chrono::steady_clock::now();
    curl_off_t sampleBytes_ = 0;
};
