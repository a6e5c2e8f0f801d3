#pragma once

#include <jni.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "bridge/Text.h"
#include "sdk/JavaNames.h"

/// The one way from the library to its Java host: static methods, looked up afresh at every call.
///
/// The JNI signature follows from the C++ types of the arguments and the result. When the class or the method is
/// missing, or the calling thread is unknown to the Java VM, the call is skipped and gives no answer.
namespace java {

/// Called by the load hook.
void setVM(JavaVM* vm);

enum class Class { NativeWrapper, MissionController, MusicPlayer, Activity, Renderer };

/// Names a static method. A bare name is a method of the bridge class.
struct Method {
    Method(const char* name) : name(name) {}
    Method(Class owner, const char* name) : owner(owner), name(name) {}

    Class owner = Class::NativeWrapper;
    const char* name;
};

/// Goes over as a String[]; an empty one as null.
using Strings = std::vector<std::string>;
/// Goes over as a Hashtable of Integer and String values, filled in this order.
using Table = std::vector<std::pair<std::string, std::variant<int, std::string>>>;

/// A null string reads as empty text.
std::string toText(JNIEnv* env, jstring string);
/// A new local reference; null for a null text. Bytes that are not UTF-8 become U+FFFD.
jstring toString(JNIEnv* env, Text text);

/// One row of a query's answer, valid while it is being visited. A missing column reads as 0 or empty text.
class Row {
public:
    Row(JNIEnv* env, jobject table) : env_(env), table_(table) {}

    int getInt(const char* column) const;
    std::int64_t getLong(const char* column) const;
    float getFloat(const char* column) const;
    std::string getString(const char* column) const;

private:
    jobject find(const char* column, const char* className) const;
    template <class T>
    T unbox(const char* column, const char* className, const char* getter, const char* signature,
            T (JNIEnv::*read)(jobject, jmethodID, const jvalue*)) const;

    JNIEnv* env_;
    jobject table_;
};

/// Calls a method that takes a statement and answers an ArrayList of Hashtable, and visits each row.
void forEachRow(Method method, Text statement, const std::function<void(const Row&)>& visit);

/// A single call. The local references that it makes go away with it.
class Call {
public:
    Call(Method method, const char* signature);
    ~Call();
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    bool isFound() const { return method_ != nullptr; }
    JNIEnv* getEnv() const { return env_; }

    jvalue pack(bool value) const { return {.z = value}; }
    jvalue pack(int value) const { return {.i = value}; }
    jvalue pack(float value) const { return {.f = value}; }
    jvalue pack(double value) const { return {.d = value}; }
    jvalue pack(Text value) const { return {.l = toString(env_, value)}; }
    jvalue pack(const Strings& value) const;
    jvalue pack(const Table& value) const;

    void run(const jvalue* arguments);
    /// Nothing when the method throws. `R` is bool, int, float, std::string or jobject.
    template <class R>
    std::optional<R> ask(const jvalue* arguments);

private:
    JNIEnv* env_ = nullptr;
    jclass class_ = nullptr;
    jmethodID method_ = nullptr;
};

/// What an argument of type `T` travels as.
template <class T>
using Wire = std::conditional_t<std::is_convertible_v<const T&, Text>, Text, T>;

template <class T>
inline constexpr const char* kTypeCode = nullptr;
template <>
inline constexpr const char* kTypeCode<void> = "V";
template <>
inline constexpr const char* kTypeCode<bool> = "Z";
template <>
inline constexpr const char* kTypeCode<int> = "I";
template <>
inline constexpr const char* kTypeCode<float> = "F";
template <>
inline constexpr const char* kTypeCode<double> = "D";
template <>
inline constexpr const char* kTypeCode<Text> = "Ljava/lang/String;";
template <>
inline constexpr const char* kTypeCode<std::string> = "Ljava/lang/String;";
template <>
inline constexpr const char* kTypeCode<Strings> = "[Ljava/lang/String;";
template <>
inline constexpr const char* kTypeCode<Table> = "Ljava/util/Hashtable;";

template <class R, class... Args>
const char* signature() {
    static_assert(((kTypeCode<R> != nullptr) && ... && (kTypeCode<Args> != nullptr)), "Java has no such type");
    // Never destroyed: singletons still call Java from their destructors while the process ends.
    static const auto* const text = new std::string((std::string("(") + ... + kTypeCode<Args>)+")" + kTypeCode<R>);
    return text->c_str();
}

/// Calls a method without a result. False when there is no such method.
template <class... Args>
bool call(Method method, const Args&... args) {
    Call request(method, signature<void, Wire<Args>...>());
    if (!request.isFound()) return false;
    const jvalue arguments[] = {request.pack(static_cast<const Wire<Args>&>(args))..., jvalue{}};
    request.run(arguments);
    return true;
}

/// Calls a method that answers a bool, int, float or std::string: `java::ask<int>("getWidth").value_or(0)`.
template <class R, class... Args>
std::optional<R> ask(Method method, const Args&... args) {
    Call request(method, signature<R, Wire<Args>...>());
    if (!request.isFound()) return std::nullopt;
    const jvalue arguments[] = {request.pack(static_cast<const Wire<Args>&>(args))..., jvalue{}};
    return request.ask<R>(arguments);
}

}  // namespace java
