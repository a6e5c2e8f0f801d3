#include "bridge/CHttp.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

#include "bridge/HttpRequestPacket.h"

namespace {

constexpr std::chrono::milliseconds kIdlePause{20};
constexpr int kSocketWaitMilliseconds = 3000;
constexpr std::size_t kFormHeadroom = 1024;
constexpr int kVerifyFailed = -2;

std::mutex sharedMutex;
CHttp* sharedClient = nullptr;

/// The URL's last path segment; empty when that cannot name a file.
std::string fileNameOf(const std::string& url) {
    const std::string path = url.substr(0, url.find_first_of("?#"));
    const std::size_t scheme = path.find("://");
    const std::size_t slash = path.rfind('/');
    if (slash == path.npos || (scheme != path.npos && slash < scheme + 3)) return {};
    const std::string name = path.substr(slash + 1);
    return name == "." || name == ".." ? std::string() : name;
}

}  // namespace

CHttp* CHttp::sharedHttp() {
    const std::lock_guard lock(sharedMutex);
    if (!sharedClient) {
        sharedClient = new CHttp;
        // The worker must not be inside libcurl while the process takes its libraries down.
        [[maybe_unused]] static const int registered = std::atexit(clearSharedHttp);
    }
    return sharedClient;
}

void CHttp::clearSharedHttp() {
    std::unique_lock lock(sharedMutex);
    CHttp* client = sharedClient;
    lock.unlock();
    if (!client) return;
    // A callback that is still running may ask for the client, so it stays reachable until the worker has ended.
    client->clear();
    lock.lock();
    delete std::exchange(sharedClient, nullptr);
}

CHttp::CHttp() {
    curl_global_init(CURL_GLOBAL_ALL);
    init();
}

CHttp::~CHttp() {
    clear();
}

void CHttp::init() {
    multi_ = curl_multi_init();
    worker_ = std::thread(requestThread, this);
}

void CHttp::clear() {
    if (stopping_.exchange(true)) return;
    curl_multi_wakeup(multi_);
    worker_.join();

    const std::lock_guard lock(mutex_);
    queue_.clear();
    curl_multi_cleanup(multi_);
    multi_ = nullptr;
    headers_.clear();
    curl_global_cleanup();
}

std::unique_ptr<HttpRequestPacket> CHttp::newPacket(int kind, const std::string& url, const std::string& name,
                                                    const std::string& tag) {
    if (stopping_) return nullptr;
    std::unique_ptr<HttpRequestPacket> packet(
        new (std::nothrow) HttpRequestPacket(*this, static_cast<HttpRequestPacket::Kind>(kind), url, name, tag));
    if (packet && packet->handle) return packet;
    http_log("HttpRequestPacket new 内存空间不够");
    return nullptr;
}

bool CHttp::enqueue(std::unique_ptr<HttpRequestPacket> packet) {
    const std::lock_guard lock(mutex_);
    if (!packet || !packet->configure(headers_, connectTimeOut_, timeOut_)) return false;
    queue_.push_back(std::move(packet));
    return true;
}

bool CHttp::addGetRequest(const std::string& url, const std::string& query, const std::string& name,
                          const std::string& tag) {
    return enqueue(newPacket(HttpRequestPacket::kGet, query.empty() ? url : url + '?' + query, name, tag));
}

bool CHttp::addPostRequest(const std::string& url, const std::string& query, const std::string& name,
                           const std::string& tag) {
    auto packet = newPacket(HttpRequestPacket::kPost, url, name, tag);
    if (packet) {
        const std::lock_guard lock(mutex_);
        packet->postBody = std::exchange(form_, {});
    }
    return enqueue(std::move(packet));
}

bool CHttp::addDownloadRequest(const std::string& url, const std::string& name) {
    auto packet = newPacket(HttpRequestPacket::kDownload, url, name, "");
    if (!packet) return false;
    const std::string fileName = fileNameOf(url);
    std::unique_lock lock(mutex_);
    const std::string path = fileSavePath_ + fileName;
    lock.unlock();
    if (fileName.empty() || !packet->openFile(path, allowResume_)) {
        http_log("tempfile 临时文件创建错误 路径错误");
        return false;
    }
    return enqueue(std::move(packet));
}

void CHttp::add_PostData(std::string_view key, std::string_view value) {
    const std::lock_guard lock(mutex_);
    const std::string field = (form_.empty() ? "" : "&") + std::string(key) + '=' + std::string(value);
    // The buffer keeps its last byte for the end of the text.
    if (form_.size() + field.size() < formCapacity_) form_ += field;
}

void CHttp::add_PostData(const void* bytes, std::size_t length) {
    if (!bytes) return;
    const std::lock_guard lock(mutex_);
    if (length >= formCapacity_) formCapacity_ = length + kFormHeadroom;
    form_.assign(static_cast<const char*>(bytes), length);
}

void CHttp::init_PostData() {
    const std::lock_guard lock(mutex_);
    form_.clear();
}

void CHttp::addHeader(const std::string& line) {
    const std::lock_guard lock(mutex_);
    headers_.push_back(line);
}

void CHttp::setFileSavePath(const std::string& folder) {
    const std::lock_guard lock(mutex_);
    fileSavePath_ = folder;
}

void CHttp::setCallbacks(Callbacks callbacks) {
    const std::lock_guard lock(mutex_);
    callbacks_ = std::move(callbacks);
}

CHttp::Callbacks CHttp::callbacks() {
    const std::lock_guard lock(mutex_);
    return callbacks_;
}

int CHttp::getCurObjStatus(const std::string& name) {
    const std::lock_guard lock(mutex_);
    const auto found = std::ranges::find_if(queue_, [&](const auto& packet) { return packet->name == name; });
    return found == queue_.end() ? kStatusEnded : (*found)->status.load();
}

bool CHttp::curStatusAllIsEnd() {
    const std::lock_guard lock(mutex_);
    return std::ranges::none_of(queue_, [](const auto& packet) {
        return packet->kind == HttpRequestPacket::kDownload && packet->status != kStatusEnded;
    });
}

void CHttp::requestThread(CHttp* client) {
    if (!client) return http_log("chttp 线程的参数为空");
    while (!client->stopping_) {
        std::this_thread::sleep_for(kIdlePause);
        client->serveQueue();
    }
}

void CHttp::serveQueue() {
    std::unique_lock lock(mutex_);
    if (queue_.empty()) return;
    // Only the worker takes packets out of the queue, so the first one stays put without the lock.
    HttpRequestPacket& packet = *queue_.front();
    lock.unlock();

    const int result = performRequest(packet);
    if (stopping_) return;
    recvRespon(packet, result);

    lock.lock();
    queue_.pop_front();
}

int CHttp::performRequest(HttpRequestPacket& packet) {
    CURLMcode code = curl_multi_add_handle(multi_, packet.handle);
    int running = 1;
    while (code == CURLM_OK && running > 0 && !stopping_) {
        code = curl_multi_perform(multi_, &running);
        if (code == CURLM_OK && running > 0) {
            code = curl_multi_poll(multi_, nullptr, 0, kSocketWaitMilliseconds, nullptr);
        }
    }
    if (code != CURLM_OK) http_log("curl_multi_add_handle 添加 请求错误" + std::to_string(code));

    int unread = 0;
    const CURLMsg* message = curl_multi_info_read(multi_, &unread);
    const CURLcode result = message && message->msg == CURLMSG_DONE ? message->data.result : CURLE_FAILED_INIT;
    curl_multi_remove_handle(multi_, packet.handle);
    return result;
}

void CHttp::recvRespon(HttpRequestPacket& packet, int result) {
    const bool isDownload = packet.kind == HttpRequestPacket::kDownload;
    if (isDownload) {
        downloadSpeed_ = 0;
        if (result == CURLE_OK && !packet.keepFile()) result = CURLE_WRITE_ERROR;
        packet.closeFile();
    }
    const Callbacks receiver = callbacks();
    if (result != CURLE_OK) {
        packet.status = kStatusEnded;
        if (receiver.error) receiver.error(packet.name, packet.tag, result);
        return;
    }
    if (receiver.success) {
        receiver.success(packet.name, packet.tag, isDownload ? packet.filePath : packet.response, isDownload);
    }
    if (isDownload) announceDownload(packet);
}

void CHttp::announceDownload(HttpRequestPacket& packet) {
    const Callbacks receiver = callbacks();
    ++completedDownloads_;
    if (packet.name == "json_ResourceList") {
        completedDownloads_ = 0;
        if (receiver.resourceList) receiver.resourceList(packet.filePath);
    }
    if (expectedDownloads_ == 0 || expectedDownloads_ != completedDownloads_ || !receiver.verify) return;

    const std::string folder = packet.filePath.substr(0, packet.filePath.size() - fileNameOf(packet.url).size());
    if (receiver.verify(folder)) {
        if (receiver.success) receiver.success("json_ResorceDownSuccess", packet.tag, "null", true);
    } else {
        packet.status = kStatusEnded;
        if (receiver.error) receiver.error(packet.name, packet.tag, kVerifyFailed);
        http_log("从json列表里 下载资源 没有全部下载完");
    }
}

bool http_getRequest(const std::string& url, const std::string& query, const std::string& name,
                     const std::string& tag) {
    return CHttp::sharedHttp()->addGetRequest(url, query, name, tag);
}

bool http_postRequest(const std::string& url, const std::string& query, const std::string& name,
                      const std::string& tag) {
    return CHttp::sharedHttp()->addPostRequest(url, query, name, tag);
}

bool http_downloadRequest(const std::string& url, const std::string& name) {
    return CHttp::sharedHttp()->addDownloadRequest(url, name);
}

void http_addPostData(std::string_view key, std::string_view value) {
    CHttp::sharedHttp()->add_PostData(key, value);
}

void http_addHeader(const char* line) {
    if (line) CHttp::sharedHttp()->addHeader(line);
}

void http_setFileSavePath(const char* folder) {
    if (folder) CHttp::sharedHttp()->setFileSavePath(folder);
}

void http_setTimeOut(int seconds) {
    CHttp::sharedHttp()->setTimeOut(seconds);
}

void http_setConnectTimeOut(int seconds) {
    CHttp::sharedHttp()->setConnectTimeOut(seconds);
}

void http_setAllowResumeForFileDownloads(bool allow) {
    CHttp::sharedHttp()->setAllowResumeForFileDownloads(allow);
}

void http_RegisterCallback(CHttp::Callbacks callbacks) {
    if (callbacks.error && callbacks.success && callbacks.progress) {
        CHttp::sharedHttp()->setCallbacks(std::move(callbacks));
    } else {
        http_log("注册 所有的回调函数 == NULL ");
    }
}

int http_getCurObjStatus(const std::string& name) {
    return CHttp::sharedHttp()->getCurObjStatus(name);
}

bool http_curStatusAllIsEnd() {
    return CHttp::sharedHttp()->curStatusAllIsEnd();
}

int http_getDownSpeed() {
    return CHttp::sharedHttp()->getDownSpeed();
}

void http_killThread() {
    CHttp::sharedHttp()->clear();
}
