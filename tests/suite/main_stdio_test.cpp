// Every built program run as a process on its own standard streams (the
// frame con::main_stdio sets up): a prompt reaches a pipe before the program
// waits for its answer, and standard input that cannot be read is said to be
// so. What a program writes before it waits for an answer is taken from its
// run function on the answers before it, in this process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "anovaf/anovaf.h"
#include "boxplot/boxplot.h"
#include "cdfplot/cdfplot.h"
#include "distsearch/distsearch.h"
#include "homorank/homorank.h"
#include "multicomp/multicomp.h"
#include "support/capture.h"
#include "trendrank/trendrank.h"

namespace {

using Clock = std::chrono::steady_clock;
using Run = int (*)(const con::Io&);

// How long a test waits for a program before it counts as stuck.
constexpr std::chrono::seconds kPatience{10};

struct Program {
  std::string name;
  std::string file;  // the built program
  Run run;
};

// The programs of cmake/programs.txt with their built files (GR_PROGRAMS and
// GR_PROGRAM_FILES, in the same order, each joined by commas).
std::vector<Program> programs() {
  const std::map<std::string, Run> runs = {
      {"trendrank", trendrank::run}, {"homorank", homorank::run},     {"multicomp", multicomp::run},
      {"anovaf", anovaf::run},       {"distsearch", distsearch::run}, {"cdfplot", cdfplot::run},
      {"boxplot", boxplot::run}};
  std::vector<Program> list;
  std::istringstream names(GR_PROGRAMS), files(GR_PROGRAM_FILES);
  std::string name, file;
  while (std::getline(names, name, ',') && std::getline(files, file, ',')) {
    auto run = runs.find(name);
    list.push_back({name, file, run == runs.end() ? nullptr : run->second});
  }
  return list;
}

// Starts `file` with the given descriptors as its standard input, output and
// error. Every other descriptor of this process is opened close-on-exec.
pid_t spawn(const std::string& file, int in, int out, int err) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
    execl(file.c_str(), file.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Reads from fd until `want` bytes have come, the end of the stream, or the
// deadline.
std::string read_until(int fd, size_t want, Clock::time_point deadline) {
  std::string got;
  char buf[4096];
  while (got.size() < want) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) break;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) break;
    got.append(buf, static_cast<size_t>(n));
  }
  return got;
}

// The exit status of a child; one still running at the deadline is killed
// and gives -1.
int wait_for(pid_t pid, Clock::time_point deadline) {
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() >= deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The whole content of a file opened by tmpfile().
std::string contents(std::FILE* f) {
  std::string s;
  std::rewind(f);
  for (int ch; (ch = std::fgetc(f)) != EOF;) s += static_cast<char>(ch);
  return s;
}

// A driver that answers each prompt as it appears: with standard input and
// output on pipes, everything a program writes before it waits for an answer
// (its opening lines and each prompt) must arrive before that answer is sent.
// What it writes before it waits for answer i + 1 is its output on the first
// i answers alone, which end for want of input (status 12). After the last
// answer read, the output and the status are those of the whole dialogue.
TEST(MainStdio, EveryPromptReachesAPipeBeforeItsAnswer) {
  const std::vector<std::string> answers = {"2\n", "2 3\n", "1 2\n", "4 5 7\n", "0.05\n"};
  signal(SIGPIPE, SIG_IGN);  // a program that has ended makes a write fail, not this process
  int asking = 0;
  for (const Program& p : programs()) {
    ASSERT_NE(p.run, nullptr) << p.name;
    if (testsupport::capture_run(p.run, "").out.empty()) continue;  // a filter: nothing is asked
    ++asking;
    int in[2], out[2];
    ASSERT_EQ(pipe2(in, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(null, 0);
    const pid_t pid = spawn(p.file, in[0], out[1], null);
    ASSERT_GT(pid, 0);
    close(in[0]);
    close(out[1]);
    close(null);
    std::string sent, got;
    testsupport::Captured expected;
    for (size_t i = 0;; ++i) {
      expected = testsupport::capture_run(p.run, sent);
      if (expected.status != 12 || i == answers.size()) break;  // no more answers are read
      if (got.size() < expected.out.size())
        got += read_until(out[0], expected.out.size() - got.size(), Clock::now() + kPatience);
      if (got != expected.out) {
        ADD_FAILURE() << p.name << ": when answer " << i + 1 << " was due, " << got.size()
                      << " bytes had arrived, not the " << expected.out.size()
                      << " written before it";
        break;
      }
      sent += answers[i];
      ASSERT_EQ(write(in[1], answers[i].data(), answers[i].size()),
                static_cast<ssize_t>(answers[i].size()));
    }
    close(in[1]);
    const Clock::time_point deadline = Clock::now() + kPatience;
    got += read_until(out[0], std::string::npos, deadline);
    close(out[0]);
    EXPECT_EQ(got, expected.out) << p.name;
    EXPECT_EQ(wait_for(pid, deadline), expected.status) << p.name;
  }
  EXPECT_GT(asking, 0);
}

// Standard input that is a directory cannot be read: not an internal fault,
// not an end of input, but message 1007 naming standard input and the
// system's reason, status 16. What came before the first read is kept.
TEST(MainStdio, UnreadableStandardInputIsFault1007) {
  const std::string err =
      "fault 1007 (severity 16): standard input could not be read (Is a directory); the run "
      "stops\r\n"
      "message summary: number, severity, count\r\n"
      "  1007  16  1\r\n"
      "exit status 16\r\n";
  for (const Program& p : programs()) {
    ASSERT_NE(p.run, nullptr) << p.name;
    const int dir = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(dir, 0);
    std::FILE* out = std::tmpfile();
    std::FILE* errors = std::tmpfile();
    ASSERT_TRUE(out && errors);
    const pid_t pid = spawn(p.file, dir, fileno(out), fileno(errors));
    ASSERT_GT(pid, 0);
    close(dir);
    EXPECT_EQ(wait_for(pid, Clock::now() + kPatience), 16) << p.name;
    EXPECT_EQ(contents(errors), err) << p.name;
    EXPECT_EQ(contents(out), testsupport::capture_run(p.run, "").out) << p.name;
    std::fclose(out);
    std::fclose(errors);
  }
}

}  // namespace
