#pragma once
// Child processes for the tests that need a second program: the game itself, or the store's
// second process (tests/child/prefs_child.cpp). Spawned with pipes on their standard streams.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

struct ChildProcess {
    pid_t pid = -1;
    int in = -1;   // the child's standard input, ours to write or close
    int out = -1;  // its standard output
    int err = -1;  // its standard error

    // Starts argv[0] with these arguments; false when it could not be started.
    bool Start(const std::vector<std::string>& args) {
        int pin[2], pout[2], perr[2];
        if (pipe(pin) != 0 || pipe(pout) != 0 || pipe(perr) != 0) return false;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, pin[0], 0);
        posix_spawn_file_actions_adddup2(&fa, pout[1], 1);
        posix_spawn_file_actions_adddup2(&fa, perr[1], 2);
        for (int fd : {pin[0], pin[1], pout[0], pout[1], perr[0], perr[1]}) posix_spawn_file_actions_addclose(&fa, fd);
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&fa);
        close(pin[0]);
        close(pout[1]);
        close(perr[1]);
        in = pin[1];
        out = pout[0];
        err = perr[0];
        if (rc != 0) pid = -1;
        return rc == 0;
    }
    // Reads one line of its standard output ("" at its end).
    std::string ReadLine() {
        std::string line;
        char c;
        while (read(out, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }
    static std::string ReadAll(int fd) {
        std::string all;
        char buf[4096];
        for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) all.append(buf, static_cast<size_t>(n));
        return all;
    }
    void CloseInput() {
        if (in >= 0) close(in);
        in = -1;
    }
    // Waits for it to end; its exit status, or 128 + the signal that ended it.
    int Wait() {
        CloseInput();
        int status = 0;
        if (pid > 0) waitpid(pid, &status, 0);
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    ~ChildProcess() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            Wait();
        }
        for (int fd : {in, out, err})
            if (fd >= 0) close(fd);
    }
};

// Runs a program to its end: exit status, standard output and standard error.
struct RunResult {
    int status = -1;
    std::string out, err;
};
inline RunResult RunProgram(const std::vector<std::string>& args) {
    ChildProcess c;
    RunResult r;
    if (!c.Start(args)) return r;
    c.CloseInput();
    // Both streams at once: a child that fills one pipe while we wait on the other would stall.
    pollfd fds[2] = {{c.out, POLLIN, 0}, {c.err, POLLIN, 0}};
    std::string* into[2] = {&r.out, &r.err};
    for (int open = 2; open > 0;) {
        if (poll(fds, 2, -1) < 0) break;
        for (int k = 0; k < 2; ++k) {
            if (fds[k].fd < 0 || !(fds[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buf[4096];
            const ssize_t n = read(fds[k].fd, buf, sizeof buf);
            if (n > 0) {
                into[k]->append(buf, static_cast<size_t>(n));
            } else {
                fds[k].fd = -1;
                --open;
            }
        }
    }
    r.status = c.Wait();
    return r;
}
