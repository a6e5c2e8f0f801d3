/*
 * Replaces each {formula} in a text by its value, and holds the conversions between texts, numbers
 * and pairs that this needs. Scope::expand cuts out the formulas and gives each to a Formula,
 * which computes while it parses and passes every intermediate value on as text. Names are looked
 * up in the chain of scopes and then among the constants, calls in the function table. Both tables
 * are shared by the whole process and have no lock, so definitions must be finished before several
 * threads evaluate formulas. Errors go to fail, after which evaluation goes on with a substitute
 * such as 0.
 */
#include "tools/assetc/core/Expression.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "tools/assetc/core/Diagnostics.h"

namespace assetc {
namespace {

using Arguments = Function::Arguments;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// The arity of the pointer chooses between the two overloads and so sets the minimum argument
// count. Surplus arguments are accepted and ignored.
Function numeric(double (*function)(double)) {
    return {1, [function](const Arguments& a) { return toText(function(toNumber(a[0]))); }};
}

Function numeric(double (*function)(double, double)) {
    return {2, [function](const Arguments& a) { return toText(function(toNumber(a[0]), toNumber(a[1]))); }};
}

/// A number from 0 to 1 that depends on nothing but the arguments.
std::string scatter(const Arguments& arguments) {
    // The state carries over from one argument to the next, so their order matters. Arguments
    // count in thousandths: 0.1231 and 0.1234 both enter as 123 and give the same result. The
    // result is a multiple of 0.0001 and at most 0.9999.
    uint64_t state = 0;
    for (const std::string& argument : arguments) {
        state += static_cast<uint64_t>(std::llround(toNumber(argument) * 1000)) + 0x9e3779b97f4a7c15;
        state = (state ^ state >> 30) * 0xbf58476d1ce4e5b9;
        state = (state ^ state >> 27) * 0x94d049bb133111eb;
        state ^= state >> 31;
    }
    return toText(static_cast<double>(state % 10000) / 10000);
}

size_t wrappedIndex(const std::string& index, size_t count) {
    const long size = static_cast<long>(count);
    // The remainder of a negative number is negative, hence the second round: for a count of 3,
    // index -1 gives -1, then 2, and index 4 gives 1. The count must not be 0; pick ensures that
    // by its minimum of two arguments, character by its test for an empty text.
    return static_cast<size_t>((static_cast<long>(std::floor(toNumber(index))) % size + size) % size);
}

std::string pick(const Arguments& a) {
    // The first argument is the index and the rest are the choices: pick(4,'a','b','c') wraps 4 to
    // 1 among three choices and returns a[2], which is b.
    return a[1 + wrappedIndex(a[0], a.size() - 1)];
}

std::string character(const Arguments& a) {
    return a[0].empty() ? "" : a[0].substr(wrappedIndex(a[1], a[0].size()), 1);
}

std::string pad(const Arguments& a) {
    const auto width = static_cast<size_t>(std::max(0.0, toNumber(a[1])));
    // Taking the smaller size keeps the unsigned subtraction from wrapping. pad(7,3) adds 3 - 1 =
    // 2 zeros and gives 007, while pad(1234,3) adds none and cuts nothing off.
    return std::string(width - std::min(width, a[0].size()), '0') + a[0];
}

// Being a local static, the table is built on first use, so defineFunction also works from the
// initializer of a global in another source file. The number in each entry is a minimum, which
// lets rand and pick take longer lists.
std::map<std::string, Function>& functions() {
    static std::map<std::string, Function> table = {
        {"sin", numeric(+[](double x) { return std::sin(x * kRadiansPerDegree); })},
        {"cos", numeric(+[](double x) { return std::cos(x * kRadiansPerDegree); })},
        {"abs", numeric(+[](double x) { return std::abs(x); })},
        {"floor", numeric(+[](double x) { return std::floor(x); })},
        {"sqrt", numeric(+[](double x) { return std::sqrt(std::max(x, 0.0)); })},
        {"pow", numeric(+[](double x, double y) { return std::pow(x, y); })},
        {"min", numeric(+[](double x, double y) { return std::min(x, y); })},
        {"max", numeric(+[](double x, double y) { return std::max(x, y); })},
        {"x", {1, [](const Arguments& a) { return toText(toPair(a[0]).x); }}},
        {"y", {1, [](const Arguments& a) { return toText(toPair(a[0]).y); }}},
        {"len", {1, [](const Arguments& a) { return std::to_string(a[0].size()); }}},
        {"rand", {1, scatter}},
        {"pick", {2, pick}},
        {"char", {2, character}},
        {"pad", {2, pad}},
    };
    return table;
}

Variables& constants() {
    static Variables table;
    return table;
}

/// Evaluates one formula by recursive descent, loosest operator first.
class Formula {
public:
    // Only rest_ shrinks during parsing; text_ stays whole for the messages. Both are views and
    // the scope is a reference, so a Formula must not outlive what it was given.
    Formula(std::string_view text, const Scope& scope) : text_(text), rest_(text), scope_(scope) {}

    std::string evaluate() {
        std::string value = choice();
        skipBlanks();
        if (!rest_.empty()) complain("cannot read the formula");
        return value;
    }

private:
    void complain(const std::string& what) { fail(what + " in {" + std::string(text_) + "}"); }

    void skipBlanks() {
        while (!rest_.empty() && std::isspace(static_cast<unsigned char>(rest_[0]))) {
            rest_.remove_prefix(1);
        }
    }

    // Blanks are dropped even when the token does not match. The test is for a mere prefix, so a
    // caller must try a longer token before a shorter one that begins it.
    bool accept(std::string_view token) {
        skipBlanks();
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token)) complain("missing " + std::string(token));
    }

    std::string choice() {
        std::string condition = comparison();
        if (!accept("?")) return condition;
        // Both branches are evaluated, because that is how the parser gets past them. An unknown
        // name in the branch not taken is therefore reported too, and variables there count as
        // read.
        std::string yes = choice();
        expect(":");
        std::string no = choice();
        return isTrue(condition) ? yes : no;
    }

    std::string comparison() {
        const auto truth = [](bool value) { return value ? "1" : "0"; };
        std::string left = sum();
        // Equality compares texts. A literal 1.0 equals 1 because operand rewrites it as 1, but a
        // variable that holds the text 1.0 does not until arithmetic such as v + 0 has normalized
        // it.
        if (accept("==")) return truth(left == sum());
        if (accept("!=")) return truth(left != sum());
        // The two-character operators come first, as accept(">") would also match the start of
        // ">=" and leave the "=" behind.
        if (accept(">=")) return truth(toNumber(left) >= toNumber(sum()));
        if (accept("<=")) return truth(toNumber(left) <= toNumber(sum()));
        if (accept(">")) return truth(toNumber(left) > toNumber(sum()));
        if (accept("<")) return truth(toNumber(left) < toNumber(sum()));
        return left;
    }

    std::string sum() {
        // The loop makes operators group from the left: 10-3-2 becomes 7, then 5. With no operator
        // the value passes through untouched, so a formula can also yield a color or a word.
        std::string value = product();
        while (true) {
            if (accept("+")) {
                value = toText(toNumber(value) + toNumber(product()));
            } else if (accept("-")) {
                value = toText(toNumber(value) - toNumber(product()));
            } else {
                return value;
            }
        }
    }

    std::string product() {
        std::string value = operand();
        while (true) {
            if (accept("*")) {
                // Each step is rounded to five decimals by toText, so 1/3*3 goes through 0.33333
                // and ends as 0.99999.
                value = toText(toNumber(value) * toNumber(operand()));
            } else if (accept("/")) {
                value = toText(toNumber(value) / toNumber(operand()));
            } else if (accept("%")) {
                // The result takes the sign of the left side: -1 % 3 is -1, unlike the wrapped
                // index of pick.
                value = toText(std::fmod(toNumber(value), toNumber(operand())));
            } else {
                return value;
            }
        }
    }

    std::string operand() {
        // Prefix operators bind tighter than all others, so !a == b means (!a) == b.
        if (accept("-")) return toText(-toNumber(operand()));
        if (accept("!")) return isTrue(operand()) ? "0" : "1";
        if (accept("(")) {
            std::string value = choice();
            expect(")");
            return value;
        }
        if (accept("'")) {
            // There is no escape for a quote inside. Without a closing quote the value takes all
            // the rest, and expect then reports it.
            std::string value(rest_.substr(0, rest_.find('\'')));
            rest_.remove_prefix(value.size());
            expect("'");
            return value;
        }
        // The order of the tests decides what a word means. A word before "(" is a function even
        // if a variable has that name, and a variable hides a constant of the same name.
        const std::string name = word();
        if (name.starts_with('#')) return name;
        if (isNumber(name)) return toText(toNumber(name));
        if (accept("(")) return call(name);
        if (const std::string* value = scope_.find(name)) return *value;
        if (const auto found = constants().find(name); found != constants().end()) return found->second;
        complain("unknown name '" + name + "'");
        return "0";
    }

    // Does not skip blanks itself; the failed accept calls in operand have done so. Dots belong to
    // words so that 0.5 is read in one piece.
    std::string word() {
        const auto end = std::ranges::find_if_not(
            rest_, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '#'; });
        std::string name(rest_.begin(), end);
        rest_.remove_prefix(name.size());
        return name;
    }

    std::string call(const std::string& name) {
        Arguments arguments;
        do {
            arguments.push_back(choice());
        } while (accept(","));
        expect(")");
        // Arguments are parsed before the name is looked up, so the rest of the formula can still
        // be read after an unknown function.
        const auto found = functions().find(name);
        if (found != functions().end() && arguments.size() >= found->second.minimumArguments) {
            return found->second.call(arguments);
        }
        complain("no function " + name + " of " + std::to_string(arguments.size()) + " arguments");
        return "0";
    }

    std::string_view text_;
    std::string_view rest_;
    const Scope& scope_;
};

bool readNumber(std::string_view text, double& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be used up, so 12px is no number. from_chars also accepts inf and nan,
    // which the last test turns away.
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(number);
}

}  // namespace

void Scope::set(const std::string& name, double value) {
    set(name, toText(value));
}

const std::string* Scope::find(std::string_view name) const {
    const auto found = variables_.find(name);
    if (found == variables_.end()) return parent_ ? parent_->find(name) : nullptr;
    // Only the scope that holds the variable is marked; a lookup that the parent answers leaves
    // the inner scope unread.
    read_ = true;
    return &found->second;
}

std::string Scope::expand(std::string_view text) const {
    std::string result;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        const size_t close = text.find('}', open);
        if (close == text.npos) {
            fail("missing } in " + std::string(text));
            break;
        }
        result += text.substr(0, open);
        result += Formula(text.substr(open + 1, close - open - 1), *this).evaluate();
        // Only the remaining source text is searched again, so braces inside a value are not
        // expanded. For a{1+1}b the result grows from a to a2 and ends as a2b.
        text.remove_prefix(close + 1);
    }
    return result += text;
}

void defineFunction(const std::string& name, Function function) {
    functions()[name] = std::move(function);
}

void defineConstant(const std::string& name, std::string value) {
    constants()[name] = std::move(value);
}

std::string toText(double number) {
    // Rounding keeps the last bits of a sine out of the cache keys; adding zero turns -0 into 0.
    char text[400];
    const double rounded = std::round(number * 1e5) / 1e5 + 0.0;
    // Fixed notation keeps exponents out of the text, so a million is 1000000. The largest double
    // has 309 digits before the point, which the buffer holds.
    return {text, std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed).ptr};
}

bool isNumber(std::string_view text) {
    double number = 0;
    return readNumber(text, number);
}

double toNumber(std::string_view text) {
    double number = 0;
    if (readNumber(text, number)) return number;
    fail("'" + std::string(text) + "' is not a number");
    return 0;
}

std::vector<double> toNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (const std::string& item : split(text, ',')) {
        numbers.push_back(toNumber(item));
    }
    return numbers;
}

bool isTrue(std::string_view text) {
    // The test is on the text: 0.0 counts as true, though arithmetic would have turned it into 0.
    return !text.empty() && text != "0" && text != "false";
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> items;
    for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        items.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator is added even when empty, so the result has at least one
    // item: "a,,b" gives three, "" gives one.
    items.emplace_back(text);
    return items;
}

Pair toPair(std::string_view text) {
    const std::vector<double> numbers = toNumbers(text);
    if (numbers.size() > 2) fail("'" + std::string(text) + "' is not one or two numbers");
    // A single number is both front and back, so 5 gives {5, 5}. The list cannot be empty, because
    // split returns at least one item.
    return {numbers.front(), numbers.back()};
}

}  // namespace assetc
