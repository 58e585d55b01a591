#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

/// A program from the folder of this one, running for as long as the object lives.
class ChildProcess {
 public:
  explicit ChildProcess(std::vector<std::string> command);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  /// Reads its standard error up to a line that holds the text, and gives the rest of that line.
  std::string Await(std::string_view text);

  pid_t Id() const { return id; }
  /// Of all its threads.
  double ProcessorMilliseconds() const;

 private:
  pid_t id = 0;
  std::FILE* log = nullptr;
};

}  // namespace torvane
