#include "bridge/HttpWrapper.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "bridge/CHttp.h"

namespace {

/// The registered delegates. It is never destroyed, because delegates sign off from their destructors at exit.
struct Registry {
    std::mutex mapMutex;
    std::map<std::string, HttpWrapperDelegate*> delegateMap;
    /// Held during a delegate's call, so that whoever removes a delegate can wait for it. The delegate itself may.
    std::recursive_mutex callMutex;
};

Registry& registry() {
    static auto* const instance = new Registry;
    return *instance;
}

std::unique_ptr<HttpWrapper> m_sSharedHttpWrapper;

void addDelegate(const std::string& name, HttpWrapperDelegate* delegate) {
    const std::lock_guard lock(registry().mapMutex);
    if (delegate) registry().delegateMap.try_emplace(name, delegate);
}

template <typename Callback, typename... Args>
void callDelegate(Callback callback, const std::string& name, const Args&... args) {
    const std::lock_guard call(registry().callMutex);
    std::unique_lock lock(registry().mapMutex);
    const auto found = registry().delegateMap.find(name);
    if (found == registry().delegateMap.end()) return;
    HttpWrapperDelegate* delegate = found->second;
    lock.unlock();
    (delegate->*callback)(name, args...);
}

}  // namespace

HttpWrapper* HttpWrapper::sharedHttpWrapper() {
    if (!m_sSharedHttpWrapper) {
        m_sSharedHttpWrapper.reset(new HttpWrapper);
        m_sSharedHttpWrapper->init();
    }
    return m_sSharedHttpWrapper.get();
}

void HttpWrapper::purgeHttpWrapper() {
    const std::lock_guard call(registry().callMutex);
    const std::lock_guard lock(registry().mapMutex);
    registry().delegateMap.clear();
    m_sSharedHttpWrapper.reset();
}

void HttpWrapper::init() {
    // The resource-list and verify callbacks stay with whoever registered them.
    CHttp* http = CHttp::sharedHttp();
    CHttp::Callbacks callbacks = http->callbacks();
    callbacks.error = httpErrorCallback;
    callbacks.success = httpSuccessCallback;
    callbacks.progress = httpProgressUpdateCallback;
    http->setCallbacks(std::move(callbacks));
}

void HttpWrapper::addGetRequest(const std::string& url, const std::string& query, const std::string& name,
                                const std::string& tag, HttpWrapperDelegate* delegate) {
    addDelegate(name, delegate);
    http_getRequest(url, query, name, tag);
}

void HttpWrapper::addPostRequest(const std::string& url, const std::string& query, const std::string& name,
                                 const std::string& tag, HttpWrapperDelegate* delegate) {
    addDelegate(name, delegate);
    http_postRequest(url, query, name, tag);
}

void HttpWrapper::addDownloadRequest(const std::string& url, const std::string& query, const std::string& name,
                                     const std::string& tag, HttpWrapperDelegate* delegate) {
    addDelegate(name, delegate);
    http_downloadRequest(url, name);
}

void HttpWrapper::addPostData(std::string_view key, std::string_view value) {
    http_addPostData(key, value);
}

void HttpWrapper::addPostData(const void* bytes, std::size_t length) {
    CHttp::sharedHttp()->add_PostData(bytes, length);
}

void HttpWrapper::setTimeOut(int seconds) {
    http_setTimeOut(seconds);
}

void HttpWrapper::setConnectTimeOut(int seconds) {
    http_setConnectTimeOut(seconds);
}

void HttpWrapper::removeDelegate(HttpWrapperDelegate* delegate) {
    const std::lock_guard call(registry().callMutex);
    const std::lock_guard lock(registry().mapMutex);
    auto& delegates = registry().delegateMap;
    const auto found = std::ranges::find_if(delegates, [&](const auto& entry) { return entry.second == delegate; });
    if (found != delegates.end()) delegates.erase(found);
}

void HttpWrapper::httpSuccessCallback(const std::string& name, const std::string& tag, const std::string& data,
                                      bool isFile) {
    callDelegate(&HttpWrapperDelegate::httpSuccessCallback, name, tag, data, isFile);
}

void HttpWrapper::httpErrorCallback(const std::string& name, const std::string& tag, int code) {
    callDelegate(&HttpWrapperDelegate::httpErrorCallback, name, tag, code);
}

void HttpWrapper::httpProgressUpdateCallback(const std::string& name, const std::string& tag, float percent) {
    callDelegate(&HttpWrapperDelegate::httpProgressUpdateCallback, name, tag, percent);
}
