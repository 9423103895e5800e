#pragma once
// Runs this test program again as a child that runs one test, with extra environment
// variables, so a test can kill a process in the middle of its work and look at what is left.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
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

// The child's wait status once it has ended.
inline int WaitForChild(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

}  // namespace TestSupport
