#include "bridge/HttpRequestPacket.h"

#include <cstdlib>
#include <string_view>

namespace {

constexpr std::chrono::milliseconds kSpeedSample{100};
constexpr std::size_t kLongestLogMessage = 511;

template <typename Value>
bool setOption(CURL* handle, CURLoption option, Value value) {
    const CURLcode code = curl_easy_setopt(handle, option, value);
    if (code == CURLE_OK) return true;
    const curl_easyoption* description = curl_easy_option_by_id(option);
    http_log(std::string("curl_easy_setopt 设置 CURLOPT_") + (description ? description->name : "?") +
             (option == CURLOPT_FAILONERROR ? " 超时 " : " 属性错误") + std::to_string(code));
    return false;
}

}  // namespace

void http_log(const std::string& message, int line, const char* function) {
    std::printf(" [Http_error : line=%d func=%s] => %s\n", line, function,
                message.substr(0, kLongestLogMessage).c_str());
}

HttpRequestPacket::HttpRequestPacket(CHttp& client, Kind kind, std::string url, std::string name, std::string tag)
    : client(client),
      kind(kind),
      url(std::move(url)),
      name(std::move(name)),
      tag(std::move(tag)),
      handle(curl_easy_init()) {}

HttpRequestPacket::~HttpRequestPacket() {
    closeFile();
    curl_easy_cleanup(handle);
    curl_slist_free_all(headers_);
}

bool HttpRequestPacket::openFile(const std::string& path, bool resume) {
    filePath = path;
    file_ = std::fopen(tempPath().c_str(), resume ? "ab+" : "wb");
    if (!file_) return false;
    std::fseek(file_, 0, SEEK_END);
    resumeOffset_ = std::max<curl_off_t>(std::ftell(file_), 0);
    return true;
}

void HttpRequestPacket::closeFile() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

bool HttpRequestPacket::keepFile() {
    const bool written = std::fclose(file_) == 0;
    file_ = nullptr;
    return written && std::rename(tempPath().c_str(), filePath.c_str()) == 0;
}

bool HttpRequestPacket::configure(const std::vector<std::string>& headerLines, long connectTimeOut, long timeOut) {
    // Each request has its own copy, so that a header added later does not change a list that is being sent.
    for (const std::string& line : headerLines) {
        headers_ = curl_slist_append(headers_, line.c_str());
    }
    const auto set = [this](CURLoption option, auto value) { return setOption(handle, option, value); };
    const bool common =
        set(CURLOPT_HTTPHEADER, headers_) && set(CURLOPT_VERBOSE, 1L) && set(CURLOPT_NOSIGNAL, 1L) &&
        set(CURLOPT_URL, url.c_str()) && set(CURLOPT_CONNECTTIMEOUT, connectTimeOut) && set(CURLOPT_TIMEOUT, timeOut) &&
        set(CURLOPT_HEADERFUNCTION, wrteHeader) && set(CURLOPT_HEADERDATA, this) &&
        set(CURLOPT_WRITEFUNCTION, kind == kDownload ? writeFile : writeData) && set(CURLOPT_WRITEDATA, this);
    if (!common) return false;
    if (kind == kPost) {
        return set(CURLOPT_POSTFIELDS, postBody.data()) &&
               set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody.size()));
    }
    if (!set(CURLOPT_FAILONERROR, 1L)) return false;
    return kind == kGet || (set(CURLOPT_RESUME_FROM_LARGE, resumeOffset_) && set(CURLOPT_NOPROGRESS, 0L) &&
                            set(CURLOPT_XFERINFOFUNCTION, progress_callback) && set(CURLOPT_XFERINFODATA, this));
}

std::size_t HttpRequestPacket::wrteHeader(char* data, std::size_t size, std::size_t count, void* packet) {
    constexpr std::size_t kRangeStart = 20;
    constexpr std::size_t kLongestTotal = 32;
    const std::string_view line(data, size * count);
    if (!packet) {
        http_log("设置WriteHead参数出错");
        return line.size();
    }
    // A resumed download learns the whole file's size from "Content-Range: bytes 100-199/200".
    const std::size_t slash = line.starts_with("Content-Rang") ? line.find('/', kRangeStart) : line.npos;
    if (slash == line.npos) return line.size();
    if (line.size() - slash <= kLongestTotal) {
        static_cast<HttpRequestPacket*>(packet)->totalSize_ = std::atoll(std::string(line.substr(slash + 1)).c_str());
    } else {
        http_log("显示的进度信息错误 " + std::to_string(line.size()));
    }
    return line.size();
}

std::size_t HttpRequestPacket::writeData(char* data, std::size_t size, std::size_t count, void* packet) {
    static_cast<HttpRequestPacket*>(packet)->response.append(data, size * count);
    return size * count;
}

std::size_t HttpRequestPacket::writeFile(char* data, std::size_t size, std::size_t count, void* packet) {
    if (!packet) {
        http_log("req 是空的");
        return static_cast<std::size_t>(-1);
    }
    return std::fwrite(data, 1, size * count, static_cast<HttpRequestPacket*>(packet)->file_);
}

int HttpRequestPacket::progress_callback(void* packet, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    if (!packet) {
        http_log("req 是空的");
        return -1;
    }
    auto& self = *static_cast<HttpRequestPacket*>(packet);
    if (const auto now = std::chrono::steady_clock::now(); now - self.sampleStart_ >= kSpeedSample) {
        self.client.downloadSpeed_ = static_cast<int>(received - self.sampleBytes_);
        self.sampleStart_ = now;
        self.sampleBytes_ = received;
    }
    if (self.totalSize_ != -1) {
        received += self.resumeOffset_;
        total = self.totalSize_;
    }
    const curl_off_t percent = total > 0 ? received * 100 / total : 0;
    const auto progress = self.client.callbacks().progress;
    if (percent >= 1 && progress) progress(self.name, self.tag, static_cast<float>(percent));
    return 0;
}
