// Part of every program that is built with a sanitizer and opens a GL context.

/// SDL unloads the graphics driver when it quits. What the driver keeps for the life of the process would then look
/// leaked, with no symbols left to tell it from a leak of ours.
extern "C" int dlclose(void*) {
    return 0;
}
