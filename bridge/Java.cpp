#include "bridge/Java.h"

#include <algorithm>
#include <array>

namespace java {
namespace {

constexpr int kLocalReferences = 16;
constexpr char32_t kReplacement = 0xFFFD;

JavaVM* theVM = nullptr;

const char* pathOf(Class owner) {
    // Never destroyed: singletons still call Java from their destructors while the process ends.
    static const auto& paths = *new std::array{classPath("lib/NativeWrapper"), classPath("lib/MissionController"),
                                               classPath("Marevo/CMGCMusicPlayer"), classPath("divivirizo/Tidalune"),
                                               classPath("lib/Renderer")};
    return paths[static_cast<std::size_t>(owner)].c_str();
}

/// A pending exception would poison every later call, so it is dropped. True when there was one.
bool dropException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

/// Takes one character off the front of UTF-8 text, or of Java's form of it, which also writes out surrogates and
/// spells the zero with two bytes.
char32_t takeCharacter(std::string_view& text) {
    const unsigned lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead > 0xF4) return kReplacement;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t character = lead & (0x3Fu >> following);
    for (int i = 0; i < following; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character <= 0x10FFFF ? character : kReplacement;
}

void appendCharacter(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    const int following = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    text += static_cast<char>(0xFF80u >> following | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
}

bool isPlainAscii(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char byte) { return byte != 0 && byte < 0x80; });
}

/// A Java VM may abort on anything but its own form of UTF-8.
std::string toJavaForm(std::string_view text) {
    if (isPlainAscii(text)) return std::string(text);
    std::string result;
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        if (character == 0) {
            result += "\xC0\x80";
        } else if (character >= 0x10000) {
            appendCharacter(result, 0xD800 + ((character - 0x10000) >> 10));
            appendCharacter(result, 0xDC00 + (character & 0x3FF));
        } else {
            appendCharacter(result, character);
        }
    }
    return result;
}

std::string fromJavaForm(std::string_view text) {
    if (isPlainAscii(text)) return std::string(text);
    std::string result;
    while (!text.empty()) {
        char32_t character = takeCharacter(text);
        if ((character & ~0x3FFu) == 0xD800 && !text.empty()) {
            character = 0x10000 + ((character & 0x3FF) << 10) + (takeCharacter(text) & 0x3FF);
        }
        appendCharacter(result, character);
    }
    return result;
}

/// Frees the local references made during its life.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : env_(env) { env_->PushLocalFrame(kLocalReferences); }
    ~LocalFrame() { env_->PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env_;
};

jobject box(JNIEnv* env, const std::variant<int, std::string>& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return toString(env, *text);
    const jclass integer = env->FindClass("java/lang/Integer");
    const jvalue number{.i = std::get<int>(value)};
    return env->NewObjectA(integer, env->GetMethodID(integer, "<init>", "(I)V"), &number);
}

}  // namespace

void setVM(JavaVM* vm) {
    theVM = vm;
}

std::string toText(JNIEnv* env, jstring string) {
    const char* bytes = string ? env->GetStringUTFChars(string, nullptr) : nullptr;
    if (!bytes) return {};
    std::string text = fromJavaForm(bytes);
    env->ReleaseStringUTFChars(string, bytes);
    return text;
}

jstring toString(JNIEnv* env, Text text) {
    return text.isNull() ? nullptr : env->NewStringUTF(toJavaForm(text.view()).c_str());
}

Call::Call(Method method, const char* signature) {
    if (!theVM || theVM->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_4) != JNI_OK) {
        env_ = nullptr;
        return;
    }
    env_->PushLocalFrame(kLocalReferences);
    class_ = env_->FindClass(pathOf(method.owner));
    if (class_) method_ = env_->GetStaticMethodID(class_, method.name, signature);
    dropException(env_);
}

Call::~Call() {
    if (env_) env_->PopLocalFrame(nullptr);
}

jvalue Call::pack(const Strings& value) const {
    if (value.empty()) return {.l = nullptr};
    const auto count = static_cast<jsize>(value.size());
    const jobjectArray array = env_->NewObjectArray(count, env_->FindClass("java/lang/String"), nullptr);
    for (jsize i = 0; i < count; ++i) {
        const LocalFrame frame(env_);
        env_->SetObjectArrayElement(array, i, toString(env_, value[i]));
        dropException(env_);
    }
    return {.l = array};
}

jvalue Call::pack(const Table& value) const {
    const jclass tableClass = env_->FindClass("java/util/Hashtable");
    const jobject table = env_->NewObjectA(tableClass, env_->GetMethodID(tableClass, "<init>", "()V"), nullptr);
    const jmethodID put =
        env_->GetMethodID(tableClass, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    for (const auto& [key, item] : value) {
        const LocalFrame frame(env_);
        const jvalue entry[] = {pack(Text(key)), {.l = box(env_, item)}};
        env_->CallObjectMethodA(table, put, entry);
        dropException(env_);
    }
    return {.l = table};
}

void Call::run(const jvalue* arguments) {
    env_->CallStaticVoidMethodA(class_, method_, arguments);
    dropException(env_);
}

template <class R>
std::optional<R> Call::ask(const jvalue* arguments) {
    if constexpr (std::is_same_v<R, std::string>) {
        const std::optional<jobject> answer = ask<jobject>(arguments);
        if (!answer) return std::nullopt;
        return toText(env_, static_cast<jstring>(*answer));
    } else {
        R answer;
        if constexpr (std::is_same_v<R, bool>) {
            answer = env_->CallStaticBooleanMethodA(class_, method_, arguments) != JNI_FALSE;
        } else if constexpr (std::is_same_v<R, int>) {
            answer = env_->CallStaticIntMethodA(class_, method_, arguments);
        } else if constexpr (std::is_same_v<R, float>) {
            answer = env_->CallStaticFloatMethodA(class_, method_, arguments);
        } else {
            answer = env_->CallStaticObjectMethodA(class_, method_, arguments);
        }
        if (dropException(env_)) return std::nullopt;
        return answer;
    }
}

template std::optional<bool> Call::ask(const jvalue*);
template std::optional<int> Call::ask(const jvalue*);
template std::optional<float> Call::ask(const jvalue*);
template std::optional<jobject> Call::ask(const jvalue*);
template std::optional<std::string> Call::ask(const jvalue*);

jobject Row::find(const char* column, const char* className) const {
    const jmethodID get =
        env_->GetMethodID(env_->FindClass("java/util/Hashtable"), "get", "(Ljava/lang/Object;)Ljava/lang/Object;");
    const jvalue key{.l = toString(env_, column)};
    const jobject value = env_->CallObjectMethodA(table_, get, &key);
    if (dropException(env_) || !value) return nullptr;
    return env_->IsInstanceOf(value, env_->FindClass(className)) ? value : nullptr;
}

template <class T>
T Row::unbox(const char* column, const char* className, const char* getter, const char* signature,
             T (JNIEnv::*read)(jobject, jmethodID, const jvalue*)) const {
    const LocalFrame frame(env_);
    const jobject boxed = find(column, className);
    if (!boxed) return 0;
    const T value = (env_->*read)(boxed, env_->GetMethodID(env_->FindClass(className), getter, signature), nullptr);
    return dropException(env_) ? 0 : value;
}

int Row::getInt(const char* column) const {
    return unbox(column, "java/lang/Integer", "intValue", "()I", &JNIEnv::CallIntMethodA);
}

std::int64_t Row::getLong(const char* column) const {
    return unbox(column, "java/lang/Long", "longValue", "()J", &JNIEnv::CallLongMethodA);
}

float Row::getFloat(const char* column) const {
    return unbox(column, "java/lang/Float", "floatValue", "()F", &JNIEnv::CallFloatMethodA);
}

std::string Row::getString(const char* column) const {
    const LocalFrame frame(env_);
    return toText(env_, static_cast<jstring>(find(column, "java/lang/String")));
}

void forEachRow(Method method, Text statement, const std::function<void(const Row&)>& visit) {
    Call request(method, "(Ljava/lang/String;)Ljava/util/ArrayList;");
    if (!request.isFound()) return;
    const jvalue argument = request.pack(statement);
    const jobject list = request.ask<jobject>(&argument).value_or(nullptr);
    if (!list) return;

    JNIEnv* env = request.getEnv();
    const jclass listClass = env->FindClass("java/util/ArrayList");
    const jmethodID get = env->GetMethodID(listClass, "get", "(I)Ljava/lang/Object;");
    const jint count = env->CallIntMethodA(list, env->GetMethodID(listClass, "size", "()I"), nullptr);
    if (dropException(env)) return;
    for (jint i = 0; i < count; ++i) {
        const LocalFrame frame(env);
        const jvalue index{.i = i};
        const jobject table = env->CallObjectMethodA(list, get, &index);
        if (!dropException(env) && table) visit(Row(env, table));
    }
}

}  // namespace java
