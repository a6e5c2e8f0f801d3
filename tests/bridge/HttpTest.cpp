#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <thread>

#include "SharedClasses/MisssionSystem/CCNetTime.h"
#include "SharedClasses/MisssionSystem/MSDataManager.h"
#include "bridge/CCBlackList.h"
#include "bridge/CHttp.h"
#include "bridge/HttpWrapper.h"
#include "engine/files/Files.h"
#include "sdk/CGameDataManager.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LoopbackServer.h"

using namespace std::chrono_literals;
using FennickSDK::CEncryptionManager;
using testing::ElementsAre;

namespace {

bool eventually(const std::function<bool()>& isDone) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!isDone() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
    }
    return isDone();
}

class Recorder : public HttpWrapperDelegate {
public:
    ~Recorder() override { HttpWrapper::purgeHttpWrapper(); }

    void httpErrorCallback(const std::string& name, const std::string& tag, int code) override { add(tag + " error"); }
    void httpSuccessCallback(const std::string& name, const std::string& tag, const std::string& data,
                             bool isFile) override {
        add(isFile ? "file " + data : tag + " " + data);
    }

    /// Everything that has arrived once the requests of that name are through.
    std::vector<std::string> resultsOf(const std::string& name) {
        EXPECT_TRUE(eventually([&] { return http_getCurObjStatus(name) == CHttp::kStatusEnded && count() > 0; }));
        std::this_thread::sleep_for(100ms);
        EXPECT_TRUE(eventually([&] { return http_getCurObjStatus(name) == CHttp::kStatusEnded; }));
        const std::lock_guard lock(mutex_);
        return std::exchange(results_, {});
    }

    std::size_t count() {
        const std::lock_guard lock(mutex_);
        return results_.size();
    }

private:
    void add(std::string result) {
        const std::lock_guard lock(mutex_);
        results_.push_back(std::move(result));
    }

    std::mutex mutex_;
    std::vector<std::string> results_;
};

class Http : public HostFixture {
protected:
    HttpWrapper& http() { return *HttpWrapper::sharedHttpWrapper(); }
    std::string url(const std::string& path) { return server.getAddress() + path; }

    /// The list that the SMS test hands to the host after the server has answered with `body`.
    std::string blacklistAfter(const std::string& body) {
        server.serve("getBlacklist", {body});
        CCBlackList::sharedBlackList()->requestFromServer();
        EXPECT_TRUE(eventually([] { return http_getCurObjStatus("") == CHttp::kStatusEnded; }));
        CCBlackList::sharedBlackList()->isSmsMaybeBlocked();
        return callsOf("isSmsMaybeBlocked").at(0)[0].asString();
    }

    LoopbackServer server;
    Recorder recorder;
};

}  // namespace

TEST_F(Http, ResultsComeInOrderToTheFirstDelegateOfAName) {
    server.serve("/hello", {"hi"});
    server.serve("/gone", {"sorry", 404});
    Recorder latecomer;
    http().addGetRequest(url("/hello"), "a=1", "name", "first", &recorder);
    http().addGetRequest(url("/gone"), "", "name", "get", &latecomer);
    http().addPostData("k", "v");
    http().addPostData("tooLong", std::string(5000, 'x'));
    http().addPostData("l", "w");
    http().addPostRequest(url("/gone"), "unused", "name", "post", &latecomer);

    ASSERT_TRUE(eventually([&] { return recorder.count() == 3; }));
    EXPECT_THAT(recorder.resultsOf("name"), ElementsAre("first hi", "get error", "post sorry"));
    EXPECT_EQ(latecomer.count(), 0u);
    const auto requests = server.getRequests();
    EXPECT_EQ(requests[0].target, "/hello?a=1");
    EXPECT_EQ(requests[1].target, "/gone");
    EXPECT_EQ(requests[2].body, "k=v&l=w");
}

TEST_F(Http, AFormPairIsAddedOnlyWithRoomForItsSeparatorAndTheEnd) {
    server.serve("/form", {"ok"});
    // The form buffer holds 4096 bytes, the last of them for the end of the text.
    struct Case {
        std::size_t first, second, posted;
    };
    for (const auto& [first, second, posted] :
         {Case{4093, 0, 4095}, Case{4094, 0, 0}, Case{4089, 1, 4095}, Case{4089, 2, 4091}}) {
        http().addPostData("a", std::string(first, 'x'));
        if (second > 0) http().addPostData("b", std::string(second, 'y'));
        http().addPostRequest(url("/form"), "", "form", "post", &recorder);
        EXPECT_THAT(recorder.resultsOf("form"), ElementsAre("post ok"));
        EXPECT_EQ(server.getRequests().back().body.size(), posted) << first << " and " << second;
    }
}

TEST_F(Http, ADownloadReplacesItsFileOnlyWhenItSucceeds) {
    const std::string folder = engine::files::writablePath();
    http_setFileSavePath(folder.c_str());
    server.serve("/a.json", {"good"});
    http().addDownloadRequest(url("/a.json"), "", "pack", "", &recorder);
    EXPECT_THAT(recorder.resultsOf("pack"), ElementsAre("file " + folder + "a.json"));

    server.serve("/a.json", {"an error page", 500});
    http().addDownloadRequest(url("/a.json"), "", "pack", "", &recorder);
    EXPECT_THAT(recorder.resultsOf("pack"), ElementsAre(" error"));
    EXPECT_EQ(engine::files::read(folder + "a.json"), "good");

    for (const char* path : {"", "/", "/x/.."}) {
        EXPECT_FALSE(http_downloadRequest(url(path), "pack")) << path;
    }
}

TEST_F(Http, AResumedDownloadAsksForTheRestAndReportsProgressOfTheWholeFile) {
    const std::string path = engine::files::writablePath() + "pack.zip";
    const std::string kept(60'000, 'a');
    const std::string rest(40'000, 'b');
    engine::files::write(path + ".temp", kept);
    // The server's first part differs from the kept one, which shows whether it was sent again.
    server.serve("/pack.zip", {std::string(kept.size(), 'x') + rest, 206});

    std::vector<float> percents;
    std::promise<std::string> result;
    http_RegisterCallback({.error = [&](auto&, auto&, int code) { result.set_value(std::to_string(code)); },
                           .success = [&](auto&, auto&, auto& file, bool) { result.set_value(file); },
                           .progress = [&](auto&, auto&, float percent) { percents.push_back(percent); }});
    http_setFileSavePath(engine::files::writablePath().c_str());
    http_setAllowResumeForFileDownloads(true);
    ASSERT_TRUE(http_downloadRequest(url("/pack.zip"), "pack"));
    EXPECT_EQ(result.get_future().get(), path);
    http_killThread();

    EXPECT_TRUE(engine::files::read(path) == kept + rest);
    ASSERT_FALSE(percents.empty());
    EXPECT_GE(percents.front(), 60);
    EXPECT_EQ(percents.back(), 100);
}

TEST_F(Http, BothClientsPostRawBytes) {
    server.serve("/raw", {"ok"});
    // Larger than the form buffer, and with zero bytes in it.
    const std::string bytes = std::string(5000, '\0') + "end";
    http().addPostData("replaced", "field");
    http().addPostData(bytes.data(), bytes.size());
    http().addPostRequest(url("/raw"), "", "raw", "post", &recorder);
    EXPECT_THAT(recorder.resultsOf("raw"), ElementsAre("post ok"));
    EXPECT_TRUE(server.getRequests().back().body == bytes);

    FennickSDK::CHttpRequest request;
    ASSERT_TRUE(request.performPost(url("/raw"), "short"));
    ASSERT_TRUE(request.performGet(url("/raw")));
    EXPECT_TRUE(request.performPost(url("/raw"), bytes.data(), bytes.size()));
    EXPECT_EQ(server.getRequests().back().method, "POST");
    EXPECT_TRUE(server.getRequests().back().body == bytes);
}

TEST_F(Http, TheLastExpectedDownloadIsVerified) {
    http_setFileSavePath(engine::files::writablePath().c_str());
    server.serve(".zip", {"zip"});
    std::promise<std::string> verified;
    std::promise<int> failed;
    http_RegisterCallback({.error = [&](auto&, auto&, int code) { failed.set_value(code); },
                           .success = [](auto&&...) {},
                           .progress = [](auto&, auto&, float) {},
                           .verify = [&](auto& folder) { return verified.set_value(folder), false; }});
    CHttp::sharedHttp()->setExpectedDownloadCount(2);
    http_downloadRequest(url("/1.zip"), "one");
    http_downloadRequest(url("/2.zip"), "two");
    EXPECT_EQ(verified.get_future().get(), engine::files::writablePath());
    EXPECT_EQ(failed.get_future().get(), -2);
    http_killThread();
}

TEST_F(Http, TheBlacklistTakesOnlyBase64RepliesAndOutlivesAShutdown) {
    settings::gameServerAddress = server.getAddress();
    EXPECT_THAT(blacklistAfter("<html>Welcome</html>"), testing::StartsWith("com.lbe.security;"));
    EXPECT_EQ(blacklistAfter(""), "");

    std::string reply = CEncryptionManager::Base64Encode("org.one;org.two");
    CEncryptionManager::ConfuseString(reply);
    EXPECT_EQ(blacklistAfter(reply), "org.one;org.two");
    EXPECT_EQ(server.getRequests()[0].target, "/qvtn/index.php?Mero2blacklist/getBlacklist");

    CCBlackList::purgeBlackList();
    EXPECT_FALSE(store().hasChanges());
    EXPECT_EQ(blacklistAfter("x"), "org.one;org.two");
}

TEST_F(Http, ASilentServerDoesNotHoldUpTheShutdown) {
    settings::gameServerAddress = server.getAddress();
    server.serve("getBlacklist", {.hangs = true});
    CCBlackList::sharedBlackList()->requestFromServer();
    ASSERT_TRUE(eventually([&] { return !server.getRequests().empty(); }));

    const auto start = std::chrono::steady_clock::now();
    CCBlackList::purgeBlackList();
    HttpWrapper::purgeHttpWrapper();
    CHttp::clearSharedHttp();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

TEST_F(Http, OnlyAWholeAndSoundReplySetsTheNetworkTime) {
    settings::timeServiceAddress = server.getAddress();
    std::string digits = CEncryptionManager::Base64Encode("1772452800");
    CEncryptionManager::ConfuseString(digits);
    const std::string sound = R"({"status": "ok", "time": ")" + digits + "\"}";

    // The time is read while the worker may be setting it, which gives the thread sanitizer something to see.
    const auto timeAfter = [&](const LoopbackServer::Reply& reply) {
        server.serve("/showtime.php", reply);
        CCNetTime::sharedNetTime()->reqNetTime();
        EXPECT_TRUE(eventually([] {
            MSDataManager::getMissionDate();
            return CCNetTime::sharedNetTime()->getNetTime() > 0 &&
                   http_getCurObjStatus("NetTime") == CHttp::kStatusEnded;
        }));
        return MSDataManager::getCurrentTime();
    };
    EXPECT_FALSE(timeAfter({.body = sound + std::string(100, ' '), .isCut = true}));
    EXPECT_FALSE(timeAfter({sound, 500}));
    EXPECT_FALSE(timeAfter({std::string(100'000, '[')}));
    EXPECT_FALSE(timeAfter({R"({"status": "ok", "time": "\u00ff=="})"}));
    EXPECT_EQ(timeAfter({sound}), 1772452800);

    // The receiver may go away at any moment of a transfer, and a silent server is simply left.
    for (int delay = 0; delay < 40; delay += 4) {
        CCNetTime::sharedNetTime()->reqNetTime();
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        CCNetTime::purgeNetTime();
    }
    settings::timeServiceAddress = url("/silent");
    server.serve("/silent/showtime.php", {.hangs = true});
    CCNetTime::sharedNetTime()->reqNetTime();
    ASSERT_TRUE(eventually([&] { return server.getRequests().back().target.starts_with("/silent"); }));
    CCNetTime::purgeNetTime();
    CHttp::clearSharedHttp();
}

TEST_F(Http, TheDataSdkCiphersWhatItTransfersAndNeedsStatus200) {
    using Operation = FennickSDK::_EncryptOperationType;
    FennickSDK::CGameDataManager manager;
    server.serve("/table", {*CEncryptionManager::encipherText("{}")});
    const std::string path = engine::files::writablePath() + "table.json";
    EXPECT_TRUE(manager.DownloadGameData(url("/table"), path, Operation::Decipher));
    EXPECT_EQ(engine::files::read(path), "{}");

    EXPECT_TRUE(manager.SubmitGameData(url("/table"), path, Operation::Encipher));
    EXPECT_EQ(CEncryptionManager::decipherText(server.getRequests().back().body), "{}");
    EXPECT_TRUE(manager.GameDataRequest(url("/table"), true, ""));
    EXPECT_EQ(server.getRequests().back().body, "");
    EXPECT_FALSE(manager.GameDataRequest(url("/gone"), false));

    FennickSDK::CHttpRequest request;
    EXPECT_TRUE(request.performDownload(url("/table"), path));
    EXPECT_FALSE(request.performDownload(url("/table"), path + "/not/a/folder"));

    std::promise<bool> notified;
    server.serve("/silent", {.hangs = true});
    request.SetRequestURL(url("/silent"));
    request.SetNotifyFunc([&](void*, auto&, bool success) { notified.set_value(success); });
    ASSERT_TRUE(request.StartRequest(FennickSDK::_CommunicationType::Threaded));
    request.CancelRequest();
    EXPECT_FALSE(notified.get_future().get());
}
