// The desktop host's own JNIEnv could hide a mistake, so this runs the bridge against a real Java VM.

#include <gtest/gtest.h>

#include <cstdarg>
#include <thread>

#include "app/ModuleCustomConfig.h"
#include "bridge/AlertView.h"
#include "bridge/Analytics.h"
#include "bridge/Device.h"
#include "bridge/Dialogs.h"
#include "bridge/Java.h"
#include "bridge/Sharing.h"
#include "bridge/Store.h"
#include "engine/core/Text.h"

// The VM handles faults of its own making, and frees nothing at the end.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

using namespace wrapper;

namespace {

// What the VM prints through its vfprintf hook. The test expects it to be empty at the end, so one
// JNI warning anywhere fails it.
std::string warnings;

jint collectWarning(FILE*, const char* pattern, va_list arguments) {
    warnings += engine::formatList(pattern, arguments);
    return 0;
}

// Starts a VM with JNI checking on. A failed ASSERT leaves this function only, which is why the
// caller wraps it in ASSERT_NO_FATAL_FAILURE.
void startVm() {
    std::string check = "-Xcheck:jni";
    std::string classPath = "-Djava.class.path=" JAVA_CLASSES;
    std::string hook = "vfprintf";
    // The options hold plain pointers into the strings above, so those must live until the VM has
    // been created.
    JavaVMOption options[] = {
        {check.data()}, {classPath.data()}, {hook.data(), reinterpret_cast<void*>(collectWarning)}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options};
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);

    // Loading the library from Java runs its load hook.
    const jclass bridge = env->FindClass(java::classPath("lib/NativeWrapper").c_str());
    ASSERT_NE(bridge, nullptr);
    env->CallStaticVoidMethod(bridge, env->GetStaticMethodID(bridge, "load", "(Ljava/lang/String;)V"),
                              env->NewStringUTF(GAME_LIBRARY));
    ASSERT_FALSE(env->ExceptionCheck());
}

// Answers what the Java side noted of the call before, or "no answer" if asking for it failed.
std::string heard() {
    return java::ask<std::string>("takeHeard").value_or("no answer");
}

TEST(RealJvm, CarriesEveryKindOfValueBothWaysWithoutAWarning) {
    ASSERT_NO_FATAL_FAILURE(startVm());

    // Java counts in UTF-16, where 🐟 takes two units, so the 3 matches the length of the key. The
    // byte 0xFF is not valid UTF-8 and arrives as U+FFFD.
    EXPECT_EQ(getStringForKey("海🐟", "\xFF"), "3海🐟\uFFFD");
    EXPECT_EQ(getStringForKey(nullptr, "fallback"), "");
    EXPECT_TRUE(getBooleanForKey("b", false));
    EXPECT_EQ(getFloatForKey("f", 0.75f), 1.5f);
    // All these calls run in one native frame. Local references that were not released would pile
    // up, and the checking VM warns of that.
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(getIntegerForKey(std::to_string(-i)), -i);
    }
    java::call("submitAchievement", "id", 12.5);
    EXPECT_EQ(heard(), "id 12.5");

    CCAlertView::viewWithTitle("提示", "text", nullptr, "取消", {"确定"})->show();
    EXPECT_EQ(heard(), "1 提示 text [取消, 确定]");
    SHKSinaWeiboWrapper::shareItem({.shareType = ShareTypeImage, .image = "a.jpg", .title = "看图"});
    EXPECT_EQ(heard(), "4 {URL=, image=a.jpg, shareType=3, tags=, title=看图}");
    FlurryAPI::Parameters many;
    for (int i = 0; i < 100; ++i) {
        many[std::to_string(i)] = "value";
    }
    FlurryAPI::logEvent("event", many);
    EXPECT_EQ(heard(), "event 100");

    int rows = 0;
    java::forEachRow("querySQLToGetPlayerEntities", "渔夫", [&](const java::Row& row) {
        EXPECT_EQ(row.getInt("ZGAMECOUNT"), rows++);
        // The value 2^40 does not fit into 32 bits, so a long cut to an int on the way would show.
        EXPECT_EQ(row.getLong("ZSIGNNUM"), std::int64_t{1} << 40);
        EXPECT_EQ(row.getFloat("ZTOTALGAMETIME"), 1.5f);
        EXPECT_EQ(row.getString("ZNAME"), "渔夫");
        // Text that is no number reads as 0, and a column that the row lacks reads as an empty
        // string.
        EXPECT_EQ(row.getInt("ZNAME"), 0);
        EXPECT_EQ(row.getString("ABSENT"), "");
    });
    EXPECT_EQ(rows, 100);

    // A method that throws, a missing method, a missing class, and a thread that the VM does not know.
    EXPECT_EQ(getIntegerForKey("no number", 4), 4);
    // A Java exception left pending by the call above would make this next JNI call a warning.
    EXPECT_FALSE(networkAvailable());
    showLicenses();
    // On a thread known to the VM the key "1" gives 1, so the 4 shows that the fallback was used.
    std::thread([] { EXPECT_EQ(getIntegerForKey("1", 4), 4); }).join();

    std::string typed;
    // The dialog and the id must be in place before callNatives, during which Java calls back into
    // the native side and the text arrives.
    InputDialog::sharedDialog()->show("title", "", [&](const std::string& text) { typed = text; });
    ModuleCustomConfig::autoFollowUid = "月🌙";
    java::call("callNatives");
    EXPECT_EQ(typed, "金币🐟");
    EXPECT_EQ(heard(), "true true 902");

    EXPECT_EQ(warnings, "");
}

}  // namespace
