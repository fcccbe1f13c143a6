#include "base/Process.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

/// A real window connects to the desktop's message bus, whose library strands a block of its own.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}

/// Left to itself, the sanitizer guesses where each loaded library's thread-local block begins.
/// When a block lies 16 bytes past the start of a page, it reads a header that is not there, and
/// the leak check at exit then scans a made-up range and crashes. Here every such block is a heap
/// block that the thread's own tables point to, so the leak check still reaches it without the
/// guess.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
#endif

namespace base {

void endProcess(int exitCode) {
  std::cout.flush();
  std::fflush(nullptr);
#ifdef __SANITIZE_ADDRESS__
  __lsan_do_leak_check();
#endif
  std::_Exit(exitCode);
}

} // namespace base
