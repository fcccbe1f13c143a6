#pragma once

#include <sys/resource.h>

#include <csignal>

/// While it lives no file can grow, as on a full disk; nor for a program started meanwhile.
class FullDisk {
public:
  FullDisk() {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &_limit);
    // Room for the captured warnings, but not for a page of the database.
    const rlimit full{1000, _limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_limit); }

private:
  rlimit _limit{};
};
