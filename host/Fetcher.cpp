/*
 * Runs each fetch as a libcurl transfer that hands its text over through a future. The owner's
 * calls to deliver poll those futures, so a receiver never runs on a transfer's thread. One shared
 * flag lets the destructor cut short the transfers still running.
 */
#include "host/Fetcher.h"

#include <curl/curl.h>

namespace host {
namespace {

constexpr long kTimeOutSeconds = 30;
constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 20;
constexpr std::size_t kMaxBytes = 4 << 20;

std::size_t append(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& text = *static_cast<std::string*>(target);
    text.append(bytes, count);
    // A count lower than the one given makes libcurl fail the transfer, so a text beyond 4 MiB
    // ends up empty.
    return text.size() <= kMaxBytes ? count : 0;
}

/// The multi interface, unlike a blocking transfer, can be left at any moment.
std::string download(const std::string& url, const std::atomic<bool>& isStopping) {
    std::string text;
    CURL* transfer = curl_easy_init();
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(transfer, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT, kTimeOutSeconds);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &text);

    CURLM* multi = curl_multi_init();
    curl_multi_add_handle(multi, transfer);
    int count = 0;
    while (!isStopping && curl_multi_perform(multi, &count) == CURLM_OK && count > 0) {
        // The wait ends after 20 ms at the latest, so the stop flag is looked at often.
        curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    // A transfer still under way has no message here, so its partial text is cleared too.
    const CURLMsg* outcome = curl_multi_info_read(multi, &count);
    if (!outcome || outcome->data.result != CURLE_OK) text.clear();

    curl_multi_remove_handle(multi, transfer);
    curl_easy_cleanup(transfer);
    curl_multi_cleanup(multi);
    return text;
}

}  // namespace

Fetcher::Fetcher() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

Fetcher::~Fetcher() {
    isStopping_ = true;
    // Destroying a future from std::async waits for its thread. The flag must be up by then, and
    // the global cleanup must come after.
    fetches_.clear();
    curl_global_cleanup();
}

void Fetcher::fetch(const std::string& url, Receiver receiver) {
    fetches_.push_back({std::async(std::launch::async, download, url, std::cref(isStopping_)), std::move(receiver)});
}

void Fetcher::deliver() {
    for (auto fetch = fetches_.begin(); fetch != fetches_.end();) {
        if (fetch->text.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            // The receiver may start another fetch: adding to a list leaves the iterator valid.
            fetch->receiver(fetch->text.get());
            fetch = fetches_.erase(fetch);
        } else {
            ++fetch;
        }
    }
}

}  // namespace host
