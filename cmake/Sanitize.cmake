# Sanitizer build (`make test-sanitize`, folder build-sanitize): everything, tools and tests
# included, instrumented with AddressSanitizer (leak detection on) and UndefinedBehaviorSanitizer.
# The first finding ends the program with an error, so a test with a finding fails. Every program
# links the default options, with the leak suppressions of tests/sanitize/lsan.supp, and a dlclose
# that keeps every library loaded (exported, so that the libraries loaded later call it).
option(ROZIZOD_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(ROZIZOD_SANITIZE)
  # GCC warns of maybe-uninitialized values inside the instrumented standard library (<regex>):
  # false alarms of the instrumentation, not of the code.
  # GCC leaves float-to-integer conversions out of "undefined": a position or size out of int range
  # converted to a cell or a pixel is named on its own.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow
                      -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer
                      -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
  add_library(sanitizer_options OBJECT tests/sanitize/options.cpp)
  target_compile_definitions(sanitizer_options
                             PRIVATE LSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tests/sanitize/lsan.supp")
  link_libraries(sanitizer_options)
  add_link_options(-Wl,--export-dynamic-symbol=dlclose)
endif()
