/*
 * Runs a program as a child whose standard input and output are one end of a socket pair, while
 * this side writes with send and reads through channel. id is non-zero from the fork until Stop
 * reaps the child, and the destructor relies on it to kill one not yet stopped.
 */
#include "tools/process/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace qv {

ChildProcess::ChildProcess(std::string_view program, std::vector<std::string> arguments,
                           const std::filesystem::path& logFile)
    : name(program) {
  std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
  // Filled before the fork, as allocating in the child of a threaded program can deadlock.
  std::vector<char*> words{path.data()};
  for (std::string& argument : arguments) words.push_back(argument.data());
  words.push_back(nullptr);

  // A socket, for writing to a pipe whose reader has died would end this process too.
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (id = fork()) < 0) {
    throw std::runtime_error("Cannot start " + name);
  }
  if (id == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(ends[1], STDIN_FILENO);
    dup2(ends[1], STDOUT_FILENO);
    dup2(open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600), STDERR_FILENO);
    execv(words[0], words.data());
    // Not exit, which would flush this process's buffers a second time.
    _exit(127);
  }
  // With this end left open here, ReadLine would never see the end of file when the child dies.
  close(ends[1]);
  channel = fdopen(ends[0], "r");
}

ChildProcess::~ChildProcess() {
  if (IsRunning()) Stop(SIGKILL);
  std::fclose(channel);
}

void ChildProcess::WriteLine(std::string_view line) {
  const std::string text = std::string(line) + '\n';
  if (send(fileno(channel), text.data(), text.size(), MSG_NOSIGNAL) != ssize_t(text.size())) {
    throw std::runtime_error(name + " has ended");
  }
}

std::string ChildProcess::ReadLine() {
  std::string line;
  for (int next = std::fgetc(channel); next != '\n'; next = std::fgetc(channel)) {
    if (next == EOF) throw std::runtime_error(name + " has ended");
    line.push_back(char(next));
  }
  return line;
}

int ChildProcess::Stop(int signal) {
  if (!IsRunning()) throw std::logic_error(name + " was stopped before");
  int status = 0;
  kill(id, signal);
  // Clearing id keeps the destructor from signalling a number that may belong to another process
  // by then. Death by SIGKILL gives -9.
  waitpid(std::exchange(id, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace qv
