// Part of every program that is built with a sanitizer and opens a GL context.

/// SDL unloads the graphics driver when it quits. What the driver keeps for the life of the process would then look
/// leaked, with no symbols left to tell it from a leak of ours.
extern "C" int dlclose(void*) {
    return 0;
}

/// The sanitizer guesses the extent of a loaded library's thread-local block from its address. Now and then it guesses
/// wrong, and the leak check at the exit crashes. Weak, so that a program may choose options of its own.
extern "C" [[gnu::weak]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
