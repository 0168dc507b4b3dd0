/*
 * Forks a child to run test work and collects both what the work wrote through Report() and how
 * the child ended; the traced variants also stop it at a chosen system call. Spawn makes the pipe
 * and the fork, Collect drains the pipe and then reaps the child, and RunTraced sits between them,
 * stepping the child from one system-call stop to the next. reportFd holds the write end only in
 * the child and stays -1 in the parent, so Report does nothing there.
 */
#include "child_process.h"

#include <csignal>
#include <cstdlib>

#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace faults {

namespace {

// Exit code of a child whose PTRACE_TRACEME failed; TracingAvailable then sees an exit code other
// than 0.
constexpr int kTraceRefused = 121;
int reportFd = -1;

std::string ReadAll(int fd)
{
    std::string out;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0)
            out.append(buf, static_cast<size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    return out;
}

// Forks; the child runs body then work and leaves. Returns the pid and the
// read end of the report pipe.
pid_t Spawn(const std::function<void()>& before, const std::function<void()>& work, int& readEnd)
{
    int fds[2];
    if (::pipe(fds) != 0)
        std::abort();
    const pid_t pid = ::fork();
    if (pid < 0)
        std::abort();
    if (pid == 0) {
        ::close(fds[0]);
        reportFd = fds[1];
        before();
        work();
        ::_exit(0);
    }
    ::close(fds[1]);
    readEnd = fds[0];
    return pid;
}

// Reads the child's reports to their end (its exit closes the pipe), then
// waits for it, unless the caller already has.
ChildOutcome Collect(pid_t pid, int readEnd, int status, bool waited)
{
    ChildOutcome out;
    // The pipe is drained before waiting, because a child blocked on a full pipe would never exit
    // and waitpid would never return.
    out.output = ReadAll(readEnd);
    ::close(readEnd);
    if (!waited)
        ::waitpid(pid, &status, 0);
    out.finished = WIFEXITED(status);
    out.exitCode = out.finished ? WEXITSTATUS(status) : -1;
    return out;
}

}  // namespace

void Report(const std::string& text)
{
    size_t done = 0;
    // Loops over partial writes; a failed or zero-length write drops the rest of the text.
    while (reportFd >= 0 && done < text.size()) {
        const ssize_t n = ::write(reportFd, text.data() + done, text.size() - done);
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
}

ChildOutcome RunInChild(const std::function<void()>& work)
{
    int readEnd = -1;
    const pid_t pid = Spawn([] {}, work, readEnd);
    return Collect(pid, readEnd, 0, false);
}

namespace {

// Runs work in a traced child and kills it at the first system-call stop for
// which killAt(stop number, pid) is true.
template <class KillAt>
ChildOutcome RunTraced(const std::function<void()>& work, KillAt&& killAt)
{
    int readEnd = -1;
    const pid_t pid = Spawn(
        [] {
            // The child asks to be traced and stops itself, so the parent can set its options
            // before any of the work's system calls run.
            if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
                ::_exit(kTraceRefused);
            ::raise(SIGSTOP);
        },
        work, readEnd);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFSTOPPED(status)) {
        ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
        int stops = 0;
        int pendingSignal = 0;
        for (;;) {
            ::ptrace(PTRACE_SYSCALL, pid, nullptr, pendingSignal);
            pendingSignal = 0;
            ::waitpid(pid, &status, 0);
            if (!WIFSTOPPED(status))
                break;
            if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
                pendingSignal = WSTOPSIG(status);  // the child's own signal
                continue;
            }
            if (killAt(++stops, pid)) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                break;
            }
        }
    }
    return Collect(pid, readEnd, status, true);
}

}  // namespace

ChildOutcome RunKilledAtStop(const std::function<void()>& work, int stop)
{
    return RunTraced(work, [stop](int stops, pid_t) { return stops == stop; });
}

ChildOutcome RunKilledAtExit(const std::function<void()>& work)
{
    return RunTraced(work, [](int, pid_t pid) {
        __ptrace_syscall_info info{};
        // The call returns the number of bytes it filled, so a positive result with an entry op
        // means this stop is the entry of exit_group.
        return ::ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info) > 0 &&
               info.op == PTRACE_SYSCALL_INFO_ENTRY && info.entry.nr == SYS_exit_group;
    });
}

bool TracingAvailable()
{
    // No run reaches this stop number: a child that can be traced runs its empty work to the end
    // and exits 0, while one refused tracing exits with kTraceRefused.
    const ChildOutcome probe = RunKilledAtStop([] {}, 1 << 30);
    return probe.finished && probe.exitCode == 0;
}

}  // namespace faults
