/*
 * Starts a program with its standard error on a pipe, reads that pipe for expected lines, and ends
 * the program on destruction. Await consumes what it reads, so callers must ask for lines in the
 * order the program writes them.
 */
#include "child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "goal.h"

namespace torvane {

ChildProcess::ChildProcess(std::vector<std::string> command) {
  command[0] = std::filesystem::read_symlink("/proc/self/exe").replace_filename(command[0]);
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw Error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy made on standard error lacks the close-on-exec flag, so it outlives the start of the
  // program while both original ends close there.
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  const int failure = posix_spawn(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // If this copy stayed open, getline would never meet the end of the pipe after the program
  // ended, and Await would hang.
  close(ends[1]);
  if (failure != 0) {
    close(ends[0]);
    throw Error("{}: cannot be started", command[0]);
  }
  log = fdopen(ends[0], "r");
}

ChildProcess::~ChildProcess() {
  // The id stays the child's until waitpid reaps it, even if the program has already ended.
  kill(id, SIGTERM);
  waitpid(id, nullptr, 0);
  std::fclose(log);
}

std::string ChildProcess::Await(std::string_view text) {
  std::string line;
  // Whole lines, however long.
  char* buffer = nullptr;
  size_t capacity = 0;
  while (getline(&buffer, &capacity, log) >= 0) {
    line = buffer;
    if (const size_t at = line.find(text); at != line.npos) {
      std::free(buffer);
      // Awaiting "window" on the line "window 7 720 1280" gives "7 720 1280".
      return std::string(Trim(line.substr(at + text.size())));
    }
  }
  std::free(buffer);
  throw Error("the program ended before \"{}\": {}", text, Trim(line));
}

double ChildProcess::ProcessorMilliseconds() const {
  clockid_t clock;
  if (clock_getcpuclockid(id, &clock) != 0) throw Error("the program has ended");
  return ClockMilliseconds(clock);
}

}  // namespace torvane
