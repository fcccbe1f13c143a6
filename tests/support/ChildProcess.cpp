/*
 * Starts a program with its standard input and output on pipes and its standard error in a
 * temporary file, then talks to it line by line. The exit code is stored when the program has been
 * waited for; until then kill may signal it, and afterwards finish just repeats the code.
 */
#include "support/ChildProcess.h"

#include "base/Error.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <utility>

namespace {

// Both ends close on exec, so the child keeps only the copies made by dup2. Nothing here closes
// them in this process: each end must be closed or handed to a stream.
struct Pipe {
  Pipe() {
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
      throw base::Error("no pipe");
    }
  }
  int reading() const { return ends[0]; }
  int writing() const { return ends[1]; }

  std::array<int, 2> ends{};
};

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
  // Writing to a program that has ended must fail the test, not end it.
  std::signal(SIGPIPE, SIG_IGN);

  std::vector<char*> words;
  for (const std::string& word : command) {
    // The pointers lead into `command`, which outlives the spawn call; the null after them marks
    // the end of the list.
    words.push_back(const_cast<char*>(word.c_str()));
  }
  words.push_back(nullptr);

  const Pipe input;
  const Pipe output;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input.reading(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output.writing(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fileno(_errors), STDERR_FILENO);
  const int failure = posix_spawnp(&_id, words[0], &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The child has its own copies. If this process kept the output's writing end, readLine would
  // never see the end of the output.
  close(input.reading());
  close(output.writing());
  if (failure != 0) {
    throw base::Error("cannot start " + command[0]);
  }
  _input = fdopen(input.writing(), "w");
  _output = fdopen(output.reading(), "r");
}

ChildProcess::~ChildProcess() {
  kill(SIGKILL);
  finish();
  std::fclose(_output);
  std::fclose(_errors);
}

std::string ChildProcess::built(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

void ChildProcess::writeLine(const std::string& line) {
  std::fprintf(_input, "%s\n", line.c_str());
  // A stream on a pipe is buffered, so without the flush both sides could wait for each other.
  std::fflush(_input);
}

std::optional<std::string> ChildProcess::readLine() {
  std::string line;
  // An int, so that EOF stays distinct from the byte 0xFF. Text that ends without a newline is not
  // returned.
  for (int next = std::fgetc(_output); next != EOF; next = std::fgetc(_output)) {
    if (next == '\n') {
      return line;
    }
    line += static_cast<char>(next);
  }
  return std::nullopt;
}

int ChildProcess::finish() {
  if (!_exitCode) {
    // Closed before the wait, so that a program which reads to the end of its input can finish.
    std::fclose(std::exchange(_input, nullptr));
    int status = 0;
    waitpid(_id, &status, 0);
    _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return *_exitCode;
}

void ChildProcess::kill(int signal) {
  // Once waited for, the id may belong to another process.
  if (!_exitCode) {
    ::kill(_id, signal);
  }
}

std::string ChildProcess::errors() const {
  std::string text(1 << 16, '\0');
  // The child shares this file's offset, and pread leaves it alone, so later errors still land at
  // the end. At most the first 65536 bytes are returned.
  const ssize_t size = pread(fileno(_errors), text.data(), text.size(), 0);
  text.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
  return text;
}
