#pragma once

#include <jni.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "host/java/Value.h"

namespace host {

// The classes that the library talks to, by their paths below the package root.
inline constexpr char kBridgeClass[] = "lib/NativeWrapper";
inline constexpr char kRendererClass[] = "lib/Renderer";
inline constexpr char kMissionClass[] = "lib/MissionController";
inline constexpr char kDisplayClass[] = "lib/DisplayWrapper";
inline constexpr char kRedeemClass[] = "Marevo/RedeemWrapper";
inline constexpr char kMusicClass[] = "Marevo/CMGCMusicPlayer";
inline constexpr char kActivityClass[] = "divivirizo/Tidalune";
extern const char kRemoteClass[];
/// The engine has a package of its own, whatever the game's root is.
inline constexpr char kEngineClass[] = "/org/tidalune/engine/EngineNatives";

/// Just enough of a Java VM for the library: static methods written in C++, strings, boxes, lists and tables.
///
/// It is strict where a real one is unforgiving: only the thread that made it is attached, and a stale reference, a
/// call with an exception pending or a JNI function that it lacks ends the process with a message. A process has one
/// at a time.
class JavaVm {
public:
    using Body = std::function<Value(const List& arguments)>;

    JavaVm();
    ~JavaVm();
    JavaVm(const JavaVm&) = delete;
    JavaVm& operator=(const JavaVm&) = delete;

    /// Runs the library's load hook.
    void loadLibrary();

    /// Adds a static method, or replaces the one with that name and signature.
    void define(const std::string& owner, const std::string& name, const std::string& signature, Body body);
    /// Removes every method of that name.
    void undefine(const std::string& name);
    void undefineAll();
    /// `observer` sees every static call before its body runs.
    void observe(std::function<void(const std::string& name, const List& arguments)> observer);

    /// Calls an exported native. Arguments and result are bool, int, float or std::string.
    template <class R = void, class... Args>
    R callNative(const char* owner, const char* name, const Args&... args);
    static bool hasNative(const char* owner, const char* name) { return findNative(owner, name) != nullptr; }

    /// How many local references natives have left behind, or hold now outside any native.
    int countLeakedReferences() const;

private:
    struct Functions;

    struct Method {
        std::string name;
        std::string signature;
        /// One letter for each parameter; 'L' for any object.
        std::string parameters;
        /// The body of an instance method or constructor, which gets the object.
        std::function<Value(Value& self, const List& arguments)> body;
    };
    struct Class {
        std::multimap<std::string, Method, std::less<>> methods;
        /// Whether a value is an instance; unset for the classes that only have static methods.
        bool (*holds)(const Value&) = nullptr;
    };
    struct Local {
        Value value;
        const Class* type = nullptr;
        bool isLive = true;
    };

    static void* findNative(const char* owner, const char* name);
    static void* linkNative(const char* owner, const char* name);
    static void add(Class& type, const std::string& name, const std::string& signature, decltype(Method::body) body);
    void defineRuntimeClasses();

    jobject makeLocal(Value value);
    Local& resolve(jobject reference);
    /// Frees the references of a native that has returned, counting those from `firstOwn` on as leaked.
    void leaveNative(std::size_t base, std::size_t firstOwn);

    template <class T>
    auto toJni(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return static_cast<jboolean>(value);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            return static_cast<std::conditional_t<std::is_floating_point_v<T>, jfloat, jint>>(value);
        } else {
            return static_cast<jstring>(makeLocal(std::string(value)));
        }
    }

    JNIEnv env_;
    std::thread::id thread_ = std::this_thread::get_id();
    std::map<std::string, Class, std::less<>> classes_;
    std::function<void(const std::string&, const List&)> observer_;
    std::deque<Local> locals_;
    std::vector<std::size_t> frames_;
    bool hasException_ = false;
    int leaked_ = 0;
};

template <class R, class... Args>
R JavaVm::callNative(const char* owner, const char* name, const Args&... args) {
    using Result = std::conditional_t<std::is_same_v<R, std::string>, jstring,
                                      std::conditional_t<std::is_same_v<R, bool>, jboolean, R>>;
    const std::size_t base = locals_.size();
    return [&](auto... arguments) -> R {
        const auto native =
            reinterpret_cast<Result (*)(JNIEnv*, jclass, decltype(arguments)...)>(linkNative(owner, name));
        const std::size_t firstOwn = locals_.size();
        if constexpr (std::is_void_v<R>) {
            native(&env_, nullptr, arguments...);
            leaveNative(base, firstOwn);
        } else {
            const Result result = native(&env_, nullptr, arguments...);
            R answer{};
            if constexpr (!std::is_same_v<R, std::string>) {
                answer = result;
            } else if (result) {
                answer = resolve(result).value.toText();
                resolve(result).isLive = false;
            }
            leaveNative(base, firstOwn);
            return answer;
        }
    }(toJni(args)...);
}

}  // namespace host
