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
