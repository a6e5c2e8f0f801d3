/*
 * Plays the part of a Java virtual machine for a native library, with C++ functions standing in
 * for Java methods. The library reaches it through a JNI function table: it looks up a class, then
 * a method by name and signature, and the call turns its raw arguments into values and runs the
 * stored body. Objects live in a table of local references, and a reference is a position in it.
 * The functions find the machine through one global pointer, so one instance serves at a time, on
 * the thread it belongs to. Misuse of JNI ends the program with a message.
 */
#include "host/java/JavaVm.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "sdk/JavaNames.h"

namespace host {

const char kRemoteClass[] = JAVA_QUOTE(TIDALUNE_JAVA_TV_PACKAGE) "/KestovaNativeWrapper";

namespace {

/// The JNI functions carry no context of ours.
JavaVm* current = nullptr;

[[noreturn]] void abortWith(const std::string& reason) {
    std::fprintf(stderr, "JNI error: %s\n", reason.c_str());
    std::abort();
}

// Reduces a signature to one letter per parameter, with arrays and objects both as L:
// "(I[BLjava/lang/String;)V" gives "ILL". invoke reads the raw arguments by these letters.
std::string parametersOf(std::string_view signature) {
    std::string parameters;
    for (std::size_t i = 1; signature[i] != ')'; ++i) {
        const bool isArray = signature[i] == '[';
        if (isArray) ++i;
        parameters += isArray ? 'L' : signature[i];
        if (signature[i] == 'L') i = signature.find(';', i);
    }
    return parameters;
}

template <class T>
bool holds(const Value& value) {
    return value.as<T>() != nullptr;
}

}  // namespace

/// The function tables behind JNIEnv and JavaVM.
struct JavaVm::Functions {
    // The gate for JNI calls that may not be made with an exception pending. Those that JNI allows
    // then, such as ExceptionCheck and DeleteLocalRef, go to `current` directly.
    static JavaVm& enter() {
        if (current->thread_ != std::this_thread::get_id()) abortWith("the environment is used on another thread");
        if (current->hasException_) abortWith("a call is made with an exception pending");
        return *current;
    }

    static jclass findClass(JNIEnv*, const char* path) {
        JavaVm& vm = enter();
        const auto found = vm.classes_.find(std::string_view(path));
        // A missing class leaves an exception pending, as in Java, and the library has to clear it
        // before it goes on.
        vm.hasException_ = found == vm.classes_.end();
        if (vm.hasException_) return nullptr;
        vm.locals_.push_back({.type = &found->second});
        // The new length is the position plus one, so the first local is 1 and 0 stays free for
        // null. Class references share this table, and count as leaked if they are not deleted.
        return reinterpret_cast<jclass>(vm.locals_.size());
    }

    static const Class& classOf(jclass reference) {
        const Class* type = enter().resolve(reference).type;
        if (!type) abortWith("an object is used as a class");
        return *type;
    }

    static jmethodID findMethod(JNIEnv*, jclass owner, const char* name, const char* signature) {
        // Overloads share a name, so the signature decides among them.
        const auto [first, last] = classOf(owner).methods.equal_range(std::string_view(name));
        const auto found = std::find_if(first, last, [&](auto& entry) { return entry.second.signature == signature; });
        current->hasException_ = found == last;
        // The ID is the address of the stored method. It holds until that entry is removed by
        // undefine, undefineAll or a new definition with the same signature.
        return found == last ? nullptr : reinterpret_cast<jmethodID>(const_cast<Method*>(&found->second));
    }

    // A null self marks a static call.
    static Value invoke(Value* self, jmethodID id, const jvalue* values) {
        JavaVm& vm = enter();
        const Method& method = *reinterpret_cast<const Method*>(id);
        List arguments;
        arguments.reserve(method.parameters.size());
        for (const char type : method.parameters) {
            // The values come as an array of unions that do not say which member is set; only the
            // parameter's letter tells.
            const jvalue value = *values++;
            switch (type) {
                case 'Z': arguments.emplace_back(value.z != JNI_FALSE); break;
                case 'I': arguments.emplace_back(value.i); break;
                case 'F': arguments.emplace_back(value.f); break;
                case 'D': arguments.emplace_back(value.d); break;
                default: arguments.push_back(value.l ? vm.resolve(value.l).value : Value()); break;
            }
        }
        if (self) return method.body(*self, arguments);
        // Only static calls are observed, and before the body runs.
        if (vm.observer_) vm.observer_(method.name, arguments);
        Value none;
        return method.body(none, arguments);
    }

    template <class R>
    static R toResult(Value value) {
        if constexpr (std::is_same_v<R, jobject>) {
            // An object result becomes a new local reference, which the library has to delete or
            // drop with a frame; otherwise leaveNative counts it.
            return current->makeLocal(std::move(value));
        } else if constexpr (std::is_same_v<R, jlong>) {
            return std::get<std::int64_t>(value);
        } else if constexpr (std::is_same_v<R, jint>) {
            return value.toInt();
        } else if constexpr (std::is_same_v<R, jboolean>) {
            return value.toBool();
        } else if constexpr (!std::is_void_v<R>) {
            return static_cast<R>(value.toNumber());
        }
    }

    template <class R>
    static R callStatic(JNIEnv*, jclass, jmethodID method, const jvalue* values) {
        // The class is not needed, because the method ID already leads to the body.
        return toResult<R>(invoke(nullptr, method, values));
    }

    template <class R>
    static R callMethod(JNIEnv*, jobject self, jmethodID method, const jvalue* values) {
        // The body gets the value in the reference's own slot, so a method such as Hashtable.put
        // changes the object in place.
        return toResult<R>(invoke(&enter().resolve(self).value, method, values));
    }

    static void addReferences(JNINativeInterface_& table) {
        table.PushLocalFrame = [](JNIEnv*, jint) -> jint {
            // A frame is just the table's length at this moment; the capacity asked for is
            // ignored.
            enter().frames_.push_back(current->locals_.size());
            return JNI_OK;
        };
        table.PopLocalFrame = [](JNIEnv*, jobject) -> jobject {
            if (current->frames_.empty()) abortWith("no local frame to pop");
            // Drops all locals made since the matching push. They are not counted as leaked, even
            // if still live.
            current->locals_.resize(current->frames_.back());
            current->frames_.pop_back();
            return nullptr;
        };
        table.DeleteLocalRef = [](JNIEnv*, jobject reference) {
            // The slot is only marked, because removing it would shift the positions that later
            // references stand for.
            if (reference) current->resolve(reference).isLive = false;
        };
        table.ExceptionCheck = [](JNIEnv*) -> jboolean { return current->hasException_; };
        table.ExceptionClear = [](JNIEnv*) { current->hasException_ = false; };
    }

    static void addObjects(JNINativeInterface_& table) {
        table.NewObjectA = [](JNIEnv*, jclass, jmethodID constructor, const jvalue* values) {
            // The object starts as null, and the constructor's body puts the real value into it.
            Value object;
            invoke(&object, constructor, values);
            return current->makeLocal(std::move(object));
        };
        table.IsInstanceOf = [](JNIEnv*, jobject object, jclass owner) -> jboolean {
            const Class& type = classOf(owner);
            // A class without a test has no instances here.
            return type.holds && type.holds(current->resolve(object).value);
        };
        table.NewStringUTF = [](JNIEnv*, const char* bytes) {
            return static_cast<jstring>(enter().makeLocal(std::string(bytes)));
        };
        table.GetStringUTFChars = [](JNIEnv*, jstring string, jboolean*) -> const char* {
            // A separate copy, so the pointer outlives the reference and any growth of the table.
            // ReleaseStringUTFChars gives it back with free, which matches strdup.
            return strdup(std::get<std::string>(enter().resolve(string).value).c_str());
        };
        table.ReleaseStringUTFChars = [](JNIEnv*, jstring, const char* bytes) { std::free(const_cast<char*>(bytes)); };
        table.NewObjectArray = [](JNIEnv*, jsize count, jclass, jobject) {
            return static_cast<jobjectArray>(enter().makeLocal(List(count)));
        };
        table.SetObjectArrayElement = [](JNIEnv*, jobjectArray array, jsize index, jobject item) {
            std::get<List>(enter().resolve(array).value).at(index) = item ? current->resolve(item).value : Value();
        };
    }

    static JNINativeInterface_ makeEnvironment() {
        // Every slot first gets a function that aborts with a message, and the supported ones are
        // then put over it. A call to any other JNI function thus stops with a reason instead of
        // jumping through a null pointer.
        void (*lacking[sizeof(JNINativeInterface_) / sizeof(void*)])();
        std::ranges::fill(
            lacking, +[] { abortWith("the library calls a JNI function that this host lacks"); });
        JNINativeInterface_ table;
        std::memcpy(&table, lacking, sizeof table);

        table.FindClass = findClass;
        table.GetMethodID = findMethod;
        // Static and instance methods are stored alike, so one lookup serves both.
        table.GetStaticMethodID = findMethod;
        // Only the forms that take an array of jvalue are filled in. The variadic C++ helpers of
        // jni.h go through the V forms and would abort.
        table.CallStaticVoidMethodA = callStatic<void>;
        table.CallStaticBooleanMethodA = callStatic<jboolean>;
        table.CallStaticIntMethodA = callStatic<jint>;
        table.CallStaticFloatMethodA = callStatic<jfloat>;
        table.CallStaticObjectMethodA = callStatic<jobject>;
        table.CallIntMethodA = callMethod<jint>;
        table.CallLongMethodA = callMethod<jlong>;
        table.CallFloatMethodA = callMethod<jfloat>;
        table.CallObjectMethodA = callMethod<jobject>;
        addReferences(table);
        addObjects(table);
        return table;
    }

    static jint getEnv(JavaVM*, void** env, jint) {
        // No machine, or another thread, counts as detached.
        const bool isAttached = current && current->thread_ == std::this_thread::get_id();
        *env = isAttached ? &current->env_ : nullptr;
        return isAttached ? JNI_OK : JNI_EDETACHED;
    }
};

JavaVm::JavaVm() {
    static const JNINativeInterface_ environment = Functions::makeEnvironment();
    env_.functions = &environment;
    // From here on the JNI functions serve this object.
    current = this;
    defineRuntimeClasses();
}

JavaVm::~JavaVm() {
    current = nullptr;
}

void JavaVm::loadLibrary() {
    // The library keeps the VM for the life of the process, and finds itself detached once this object is gone.
    static const JNIInvokeInterface_ functions{.GetEnv = Functions::getEnv};
    static JavaVM vm{&functions};
    JNI_OnLoad(&vm, nullptr);
}

void JavaVm::defineRuntimeClasses() {
    // A boxed number is kept as the plain value: the constructor copies its argument into self,
    // and the getter hands self back. The test is what IsInstanceOf uses to tell an Integer from a
    // Long or a Float.
    const auto defineBox = [this](const char* path, const char* getter, std::string code, bool (*test)(const Value&)) {
        Class& type = classes_[path];
        type.holds = test;
        add(type, "<init>", "(" + code + ")V", [](Value& self, const List& arguments) { return self = arguments[0]; });
        add(type, getter, "()" + code, [](Value& self, const List&) { return self; });
    };
    defineBox("java/lang/Integer", "intValue", "I", holds<int>);
    defineBox("java/lang/Long", "longValue", "J", holds<std::int64_t>);
    defineBox("java/lang/Float", "floatValue", "F", holds<float>);
    classes_["java/lang/String"].holds = holds<std::string>;

    // Gets no constructor here: lists come to the library from the host's side, for reading.
    Class& list = classes_["java/util/ArrayList"];
    add(list, "size", "()I", [](Value& self, const List&) { return static_cast<int>(std::get<List>(self).size()); });
    add(list, "get", "(I)Ljava/lang/Object;",
        [](Value& self, const List& arguments) { return std::get<List>(self).at(arguments[0].toInt()); });

    Class& table = classes_["java/util/Hashtable"];
    add(table, "<init>", "()V", [](Value& self, const List&) { return self = Table(); });
    add(table, "get", "(Ljava/lang/Object;)Ljava/lang/Object;",
        [](Value& self, const List& arguments) { return self[arguments[0].toText()]; });
    add(table, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;", [](Value& self, const List& entry) {
        Table& entries = std::get<Table>(self);
        // Keys are compared as text, in a linear search. As in Java, put answers the value it
        // replaced, or null for a new key.
        const std::string key = entry[0].toText();
        const auto found = std::ranges::find(entries, key, &Table::value_type::first);
        if (found != entries.end()) return std::exchange(found->second, entry[1]);
        entries.emplace_back(key, entry[1]);
        return Value();
    });
}

void JavaVm::add(Class& type, const std::string& name, const std::string& signature, decltype(Method::body) body) {
    // Defining a method again replaces it. The map allows equal names for the sake of overloads,
    // so the old entry would otherwise stay and might be the one found.
    std::erase_if(type.methods,
                  [&](auto& entry) { return entry.first == name && entry.second.signature == signature; });
    type.methods.emplace(name, Method{name, signature, parametersOf(signature), std::move(body)});
}

// The class is created on first mention. The body gets no self, which suits static methods.
void JavaVm::define(const std::string& owner, const std::string& name, const std::string& signature, Body body) {
    add(classes_[java::classPath(owner)], name, signature,
        [body = std::move(body)](Value&, const List& arguments) { return body(arguments); });
}

void JavaVm::undefine(const std::string& name) {
    for (auto& [path, type] : classes_) {
        // Takes all overloads in every class, the runtime ones included: "get" would go from both
        // ArrayList and Hashtable.
        type.methods.erase(name);
    }
}

void JavaVm::undefineAll() {
    // The java/ classes stay, because only the constructor sets them up.
    std::erase_if(classes_, [](const auto& entry) { return !entry.first.starts_with("java/"); });
}

void JavaVm::observe(std::function<void(const std::string&, const List&)> observer) {
    observer_ = std::move(observer);
}

void* JavaVm::findNative(const char* owner, const char* name) {
    // An owner with a leading slash is a full path already; any other goes through classPath.
    // "/com/example/Game" with "start" becomes Java_com_example_Game_start.
    std::string symbol = "Java/" + (owner[0] == '/' ? owner + 1 : java::classPath(owner)) + '/' + name;
    std::ranges::replace(symbol, '/', '_');
    // Searches the program and the libraries loaded with it, and answers null if the symbol is not
    // there.
    return dlsym(RTLD_DEFAULT, symbol.c_str());
}

// For natives the host cannot do without; findNative leaves the missing case to the caller.
void* JavaVm::linkNative(const char* owner, const char* name) {
    void* native = findNative(owner, name);
    if (!native) abortWith(std::string("the library does not export ") + owner + '.' + name);
    return native;
}

jobject JavaVm::makeLocal(Value value) {
    // Null takes no slot, so it need not be deleted and cannot leak.
    if (value.isNull()) return nullptr;
    locals_.push_back({.value = std::move(value)});
    return reinterpret_cast<jobject>(locals_.size());
}

JavaVm::Local& JavaVm::resolve(jobject reference) {
    // A null reference wraps round to the largest number here and fails the range check with the
    // rest.
    const auto index = reinterpret_cast<std::uintptr_t>(reference) - 1;
    if (index >= locals_.size() || !locals_[index].isLive) abortWith("a null or stale reference is used");
    return locals_[index];
}

void JavaVm::leaveNative(std::size_t base, std::size_t firstOwn) {
    if (hasException_) abortWith("a native returns with an exception pending");
    // Locals from base up to firstOwn are dropped without being counted; the native answers only
    // for later ones. With base 0, firstOwn 2 and five locals, one of the last three deleted, the
    // count rises by 2.
    leaked_ += std::count_if(locals_.begin() + firstOwn, locals_.end(), [](auto& local) { return local.isLive; });
    locals_.resize(base);
}

int JavaVm::countLeakedReferences() const {
    // Locals still live in the table are added to those counted when natives returned.
    return leaked_ + std::ranges::count_if(locals_, &Local::isLive);
}

}  // namespace host
