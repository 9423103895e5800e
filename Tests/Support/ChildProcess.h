#pragma once
// Runs this test program again as a child that runs one test, with extra environment
// variables, so a test can kill a process in the middle of its work and look at what is left.
// Also runs another program (the game itself) to its end and keeps what it wrote.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace TestSupport {

// Starts the child running `testName`; answers its process id.
inline pid_t StartChildTest(const std::string& testName, const std::vector<std::string>& variables) {
    const std::string filter = "--gtest_filter=" + testName;
    std::vector<std::string> env(variables);
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    char* argv[] = {self.data(), const_cast<char*>(filter.c_str()), nullptr};
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    return pid;
}

// The id of a process that has ended and been reaped: nothing alive has it (until the system
// hands it out again, far later).
inline pid_t ReapedProcessId() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    EXPECT_GT(child, 0);
    EXPECT_EQ(::waitpid(child, nullptr, 0), child);
    return child;
}

// The child's wait status once it has ended.
inline int WaitForChild(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

struct ProgramRun {
    bool ended = false;  // by itself, before the deadline
    int status = 0;
    std::string output;  // stdout and stderr together

    bool Clean() const { return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0; }
};

// Runs `program` with `args`, standard input empty and both outputs into `outputFile`; one
// still running after `deadline` has hung and is killed.
inline ProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                             const std::filesystem::path& outputFile, std::chrono::seconds deadline) {
    std::vector<std::string> all{program.string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ProgramRun run;
    if (spawned != 0) {
        ADD_FAILURE() << "could not start " << program;
        return run;
    }
    const auto until = std::chrono::steady_clock::now() + deadline;
    while (!(run.ended = ::waitpid(pid, &run.status, WNOHANG) == pid) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!run.ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &run.status, 0);
    }
    std::ifstream in(outputFile, std::ios::binary);
    run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

}  // namespace TestSupport
