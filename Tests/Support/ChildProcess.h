#pragma once
// Runs this test program again as a child that runs one test, with extra environment
// variables, so a test can kill a process in the middle of its work and look at what is left.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace TestSupport {

// Starts this program again running `testName`, with the extra variables and, when given,
// the file actions; answers its process id (0 when it could not start).
inline pid_t SpawnChildTest(const std::string& testName, const std::vector<std::string>& variables,
                            const posix_spawn_file_actions_t* actions = nullptr) {
    const std::string filter = "--gtest_filter=" + testName;
    std::vector<std::string> env(variables);
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    char* argv[] = {self.data(), const_cast<char*>(filter.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, self.c_str(), actions, nullptr, argv, envp.data()) != 0) return 0;
    return pid;
}

// Starts the child running `testName`; answers its process id.
inline pid_t StartChildTest(const std::string& testName, const std::vector<std::string>& variables) {
    const pid_t pid = SpawnChildTest(testName, variables);
    EXPECT_NE(pid, 0);
    return pid;
}

// The child's wait status once it has ended.
inline int WaitForChild(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// A child running `testName` that takes its commands one line at a time and answers each with
// lines: it reads them on descriptor ChildChannel::CommandsFd and writes on AnswersFd. Its
// standard output goes nowhere; its errors go to `errors` when given (appended, so a
// sanitizer's report is kept). Ending the channel kills a child still running.
class ChildChannel {
public:
    static constexpr int CommandsFd = 3;
    static constexpr int AnswersFd = 4;

    ChildChannel(const std::string& testName, const std::vector<std::string>& variables,
                 const std::filesystem::path& errors = {}) {
        int commands[2];
        int answers[2];
        if (::pipe2(commands, O_CLOEXEC) != 0 || ::pipe2(answers, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        if (!errors.empty())
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&actions, commands[0], CommandsFd);
        posix_spawn_file_actions_adddup2(&actions, answers[1], AnswersFd);
        _pid = SpawnChildTest(testName, variables, &actions);
        posix_spawn_file_actions_destroy(&actions);
        ::close(commands[0]);
        ::close(answers[1]);
        _commands = commands[1];
        _answers = ::fdopen(answers[0], "r");
    }
    ~ChildChannel() {
        Kill();
        if (_commands >= 0) ::close(_commands);
        if (_answers) std::fclose(_answers);
    }
    ChildChannel(const ChildChannel&) = delete;
    ChildChannel& operator=(const ChildChannel&) = delete;

    bool Alive() const { return _pid > 0; }
    // The command and its answer's lines up to the line "."; none when the child died first.
    std::optional<std::vector<std::string>> Ask(const std::string& command) {
        if (!Alive()) return std::nullopt;
        const std::string line = command + "\n";
        if (::write(_commands, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return Ended();
        std::vector<std::string> lines;
        for (std::string text; ReadLine(text);) {
            if (text == ".") return lines;
            lines.push_back(text);
        }
        return Ended();
    }
    // The wait status of a child that has ended (killed if it still ran).
    int Kill() {
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, &_status, 0);
            _pid = 0;
        }
        return _status;
    }
    int Status() const { return _status; }

private:
    bool ReadLine(std::string& text) {
        text.clear();
        if (!_answers) return false;
        for (int c; (c = std::fgetc(_answers)) != EOF;) {
            if (c == '\n') return true;
            text.push_back(static_cast<char>(c));
        }
        return false;
    }
    std::nullopt_t Ended() {
        if (_pid > 0) {
            ::waitpid(_pid, &_status, 0);
            _pid = 0;
        }
        return std::nullopt;
    }

    pid_t _pid = 0;
    int _commands = -1;
    std::FILE* _answers = nullptr;
    int _status = 0;
};

}  // namespace TestSupport
