/*
 * Runs HTTP requests over one libcurl handle, on the caller's thread or on one of its own. A
 * started request sets the handle's options and performs a GET or POST, while libcurl passes
 * received data to a static callback that finds the object through its user pointer. The reply
 * gathers in `body_` and is copied to `response_` on success. Handle and buffers have no lock, so
 * a start from another thread first waits for the running one; `cancelled_` is atomic because it
 * is set during a transfer.
 */
#include "sdk/CHttpRequest.h"

#include <curl/curl.h>

#include <filesystem>

#include "sdk/CEncryptionManager.h"

namespace FennickSDK {
namespace {

constexpr long kTimeOutSeconds = 60;
constexpr int kStatusOk = 200;

// A nonzero result makes libcurl abort the transfer, so `curl_easy_perform` returns an error
// instead of `CURLE_OK`.
int abortWhenCancelled(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(cancelled)->load() ? 1 : 0;
}

}  // namespace

CHttpRequest::CHttpRequest() {
    // libcurl counts its users, so the game's other HTTP client can shut down without taking this one along.
    curl_global_init(CURL_GLOBAL_ALL);
    curl_ = curl_easy_init();
    if (isCurlInit()) prepareStandardParams();
}

CHttpRequest::~CHttpRequest() {
    // The thread works on `curl_`, so it must have ended before the handle is freed.
    endThread();
    curl_easy_cleanup(curl_);
    curl_global_cleanup();
}

void CHttpRequest::endThread() {
    if (!thread_.joinable()) return;
    // The notify function may delete or restart the request from the request's own thread.
    if (thread_.get_id() == std::this_thread::get_id()) {
        // A thread cannot join itself, and destroying or reassigning a `std::thread` that is still
        // joinable terminates the program.
        thread_.detach();
    } else {
        thread_.join();
    }
}

bool CHttpRequest::StartRequest(_CommunicationType mode, void* userData) {
    // Waiting comes before the resets below, since the previous thread may still be writing
    // `response_`.
    endThread();
    response_.clear();
    cancelled_ = false;
    if (mode == _CommunicationType::Synchronous) return runRequest();
    if (mode != _CommunicationType::Threaded) return false;
    thread_ = std::thread(&CHttpRequest::AsynThreadFunc, this, userData);
    return true;
}

void CHttpRequest::AsynThreadFunc(void* userData) {
    const bool success = runRequest();
    // The local copy keeps the function alive if it deletes the request. No member may be touched
    // after this call.
    if (const NotifyFunc notify = notify_) notify(userData, *this, success);
}

bool CHttpRequest::runRequest() {
    if (!isCurlInit()) return false;
    curl_easy_setopt(curl_, CURLOPT_TIMEOUT, kTimeOutSeconds);
    const bool success =
        method_ == Method::Get ? performGet(url_) : method_ == Method::Post && performPost(url_, messageToServer_);
    // A failed request leaves the response empty, as `StartRequest` cleared it; a partial or error
    // page stays in `body_`.
    if (success) response_ = body_;
    return success;
}

int CHttpRequest::GetStatusCode() {
    long status = 0;
    if (isCurlInit()) curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

// The buffer is filled by libcurl's own errors. A completed transfer with status 404 fails without
// leaving a text here.
std::string CHttpRequest::GetErrorMessage() {
    errorBuffer_.back() = '\0';
    return errorBuffer_.data();
}

void CHttpRequest::prepareStandardParams() {
    body_.clear();
    errorBuffer_.fill('\0');
    curl_easy_setopt(curl_, CURLOPT_CUSTOMREQUEST, nullptr);
    curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, errorBuffer_.data());
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, curlCallback);
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, this);
    // libcurl calls the progress function only when this is 0, and cancelling depends on that
    // function.
    curl_easy_setopt(curl_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl_, CURLOPT_XFERINFOFUNCTION, abortWhenCancelled);
    curl_easy_setopt(curl_, CURLOPT_XFERINFODATA, &cancelled_);
}

bool CHttpRequest::transfer(const std::string& url) {
    // Keeps libcurl from using signals for its timeouts, which does not go together with running
    // on several threads.
    curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
    const bool complete = curl_easy_perform(curl_) == CURLE_OK;
    // A cancel that arrived during this transfer must not abort the next one, as the `perform`
    // methods do not reset the flag themselves.
    cancelled_ = false;
    return complete && GetStatusCode() == kStatusOk;
}

bool CHttpRequest::performGet(const std::string& url) {
    if (!isCurlInit()) return false;
    prepareStandardParams();
    // The handle remembers an earlier POST, so the method is switched back explicitly.
    curl_easy_setopt(curl_, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl_, CURLOPT_TIMEOUT, kTimeOutSeconds);
    return transfer(url);
}

bool CHttpRequest::performPost(const std::string& url, const std::string& body) {
    if (!isCurlInit()) return false;
    prepareStandardParams();
    // An empty body is set too: without one libcurl would send the previous body, or read standard input.
    curl_easy_setopt(curl_, CURLOPT_POSTFIELDSIZE, -1L);
    curl_easy_setopt(curl_, CURLOPT_COPYPOSTFIELDS, body.c_str());
    return transfer(url);
}

bool CHttpRequest::performPost(const std::string& url, const void* bytes, std::size_t length) {
    if (!isCurlInit() || !bytes || length == 0) return false;
    // The size goes first because libcurl copies the bytes at the next call and needs to know how
    // many.
    curl_easy_setopt(curl_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(length));
    curl_easy_setopt(curl_, CURLOPT_COPYPOSTFIELDS, bytes);
    return transfer(url);
}

bool CHttpRequest::performDownload(const std::string& url, const std::string& path) {
    if (!isCurlInit() || url.empty() || path.empty()) return false;
    downloadedBytes_ = 0;
    downloadFile_ = std::fopen(path.c_str(), "wb+");
    if (!downloadFile_) return false;

    prepareStandardParams();
    // Has to follow `prepareStandardParams`, which installs the callback that collects in memory.
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, curlDownloadCallback);
    curl_easy_setopt(curl_, CURLOPT_HTTPGET, 1L);
    const bool received = transfer(url);
    // Closing flushes the last buffered bytes, so a full disk may show only here, and the size
    // below is final.
    const bool closed = std::fclose(downloadFile_) == 0;
    downloadFile_ = nullptr;
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, curlCallback);

    std::error_code error;
    // If the size cannot be read, `file_size` returns the largest value of its type, which does
    // not match the count.
    return received && closed && std::filesystem::file_size(path, error) == downloadedBytes_;
}

std::size_t CHttpRequest::curlCallback(char* data, std::size_t size, std::size_t count, void* request) {
    static_cast<CHttpRequest*>(request)->body_.append(data, size * count);
    return size * count;
}

std::size_t CHttpRequest::curlDownloadCallback(char* data, std::size_t size, std::size_t count, void* request) {
    auto* self = static_cast<CHttpRequest*>(request);
    // Returning fewer bytes than were offered, here or after a short write, makes libcurl fail the
    // transfer.
    if (!self->downloadFile_) return 0;
    const std::size_t written = std::fwrite(data, 1, size * count, self->downloadFile_);
    self->downloadedBytes_ += written;
    return written;
}

std::string CHttpRequest::urlencode(std::string_view text) {
    return CEncryptionManager::URLEncode(text, "-._~");
}

}  // namespace FennickSDK
