// Default options of the sanitizer build, linked into every program of it, so that the game, a
// tool or a test program run by hand reports exactly as under CTest. Options given in the
// environment (ASAN_OPTIONS, LSAN_OPTIONS, UBSAN_OPTIONS) still override these.

#define NO_SANITIZE extern "C" __attribute__((no_sanitize("address", "undefined"), used, visibility("default")))

NO_SANITIZE const char* __asan_default_options()
{
    return "detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1";
}

NO_SANITIZE const char* __lsan_default_options()
{
    return "suppressions=" LSAN_SUPPRESSIONS ":print_suppressions=0";
}

NO_SANITIZE const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

// Libraries loaded at run time keep heap blocks in their globals and do not free them when they
// are unloaded: Mesa's DRI driver (swrast_dri.so under llvmpipe) when SDL shuts video down, and now
// and then another of the OpenGL libraries SDL and the driver load. LeakSanitizer then reports those
// blocks with a stack in a module that no longer exists, which no suppression can name. In this
// build no library is ever unloaded, so their blocks stay reachable from their globals; our own
// code is linked in, never loaded, and keeps every leak check. (Exported from the executable by the
// link options.)
extern "C" int dlclose(void*)
{
    return 0;
}
