// The libFuzzer target. The first byte of an input chooses the reader. scripts/soak runs it.

#include "engine/files/Files.h"
#include "tests/drive/Driver.h"
#include "tests/fuzz/Readers.h"

namespace {

drive::Driver* driver = nullptr;

}  // namespace

/// Launches the game, and puts the seeds into the corpus folder if the last argument is one.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    driver = new drive::Driver({});
    driver->run("menu");

    const std::filesystem::path corpus = (*argv)[*argc - 1];
    if (!std::filesystem::is_directory(corpus)) return 0;
    char index = 0;
    for (const fuzz::Reader& reader : fuzz::readers()) {
        engine::files::write(std::filesystem::absolute(corpus / reader.name), index++ + fuzz::loadSeed(reader.seed));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const auto readers = fuzz::readers();
    if (size > 0) fuzz::feed(readers[bytes[0] % readers.size()], driver->getSandbox(), {bytes + 1, bytes + size});
    return 0;
}
