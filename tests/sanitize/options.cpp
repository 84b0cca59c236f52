// Default options of the sanitizer build, linked into every program of it, so that the game, a
// tool or a test program run by hand reports exactly as under CTest. Options given in the
// environment (ASAN_OPTIONS, LSAN_OPTIONS, UBSAN_OPTIONS) still override these.
#include <cstring>
#include <dlfcn.h>
#include <link.h>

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

// Mesa's DRI driver (swrast_dri.so under llvmpipe) keeps heap blocks in its globals and does not
// free them when it is unloaded, which happens when SDL shuts video down. LeakSanitizer then
// reports those blocks with a stack in a module that no longer exists, which no suppression can
// name. In this build the driver is never unloaded: its blocks stay reachable from its globals,
// and every other library is closed as usual. (Exported from the executable by the link options.)
extern "C" int dlclose(void* handle)
{
    static const auto close = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_NEXT, "dlclose"));
    link_map* library = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &library) == 0 && library && std::strstr(library->l_name, "_dri.so")) {
        return 0;
    }
    return close(handle);
}
