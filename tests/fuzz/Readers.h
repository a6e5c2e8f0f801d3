#pragma once

#include <functional>
#include <span>
#include <string>

#include "tests/drive/Sandbox.h"

/// Everything in the game that reads bytes which may be damaged, in the one form that the fuzzer and the tests feed.
namespace fuzz {

struct Reader {
    const char* name;
    /// A sound input: a file of the seeds folder, or else a built asset.
    const char* seed;
    /// Reads the input as the game does and uses the result. Answers whether the input was taken.
    std::function<bool(drive::Sandbox& sandbox, const std::string& input)> read;
};

std::span<const Reader> readers();

/// The content of a seed; a data file comes deciphered.
std::string loadSeed(const std::string& name);

inline constexpr const char* kAwkwardNumbers[] = {"0", "-1", "2147483647", "-2147483648", "1e300"};

/// The text with every number that stands by itself replaced. Mission ids stay, or no mission would be read at all.
std::string withNumbers(const std::string& text, const std::string& number);

/// Runs one reader in a game that has been launched.
bool feed(const Reader& reader, drive::Sandbox& sandbox, const std::string& input);

}  // namespace fuzz
