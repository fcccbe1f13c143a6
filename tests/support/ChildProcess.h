#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

/// Another program, talked to in lines. It is killed with this object unless it has ended.
class ChildProcess {
public:
  /// The first word is looked for on the search path unless it holds a slash.
  explicit ChildProcess(const std::vector<std::string>& command);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  /// A program of this build, such as "quorvex-drive".
  static std::string built(const std::string& name);

  void writeLine(const std::string& line);
  /// None once the program has closed its output.
  std::optional<std::string> readLine();

  /// Closes its input and waits for its end. A signal counts as 128 plus its number.
  int finish();
  void kill(int signal);
  /// What it has written to standard error so far.
  std::string errors() const;

private:
  int _id = 0;
  std::optional<int> _exitCode;
  std::FILE* _input = nullptr;
  std::FILE* _output = nullptr;
  std::FILE* _errors = std::tmpfile();
};
