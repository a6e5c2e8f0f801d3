#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace assetc {

/// Variables by name. All values are texts; arithmetic reads them as numbers.
using Variables = std::map<std::string, std::string, std::less<>>;

/// The variables that a `{formula}` in a source can see.
class Scope {
public:
    explicit Scope(const Scope* parent = nullptr, Variables variables = {})
        : parent_(parent), variables_(std::move(variables)) {}

    void set(const std::string& name, std::string value) { variables_[name] = std::move(value); }
    void set(const std::string& name, double value);
    const std::string* find(std::string_view name) const;

    /// Whether a variable of this very scope was ever looked up.
    bool wasRead() const { return read_; }

    /// The text with each `{formula}` replaced by its value.
    std::string expand(std::string_view text) const;

private:
    const Scope* parent_;
    Variables variables_;
    mutable bool read_ = false;
};

/// A function that formulas can call.
struct Function {
    using Arguments = std::vector<std::string>;

    size_t minimumArguments;
    std::function<std::string(const Arguments&)> call;
};

void defineFunction(const std::string& name, Function function);

/// Gives every formula a name that stands for a fixed text.
void defineConstant(const std::string& name, std::string value);

std::string toText(double number);
bool isNumber(std::string_view text);
/// Reports a text that is no number.
double toNumber(std::string_view text);
/// Reads "1,2,3".
std::vector<double> toNumbers(std::string_view text);
/// Everything but "", "0" and "false".
bool isTrue(std::string_view text);
std::vector<std::string> split(std::string_view text, char separator);

struct Pair {
    double x = 0;
    double y = 0;
};

/// Reads "x,y", or one number that stands for both.
Pair toPair(std::string_view text);

}  // namespace assetc
