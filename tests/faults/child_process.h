// Running a piece of work in a child process, to fault it from outside:
// killed at each system call it makes, or under limits the test process
// itself must not take (a file size limit, another user).
#pragma once

#include <functional>
#include <string>

namespace faults {

// What became of one child.
struct ChildOutcome {
    bool finished = false;  // ran to its end by itself
    int exitCode = -1;      // when finished
    std::string output;     // what the work wrote to its report channel
};

// Runs work in a child; its report channel is a pipe the parent reads. The
// work writes with Report(). The child leaves with _exit, so nothing of the
// parent's (at-exit handlers, leak checks) runs twice.
ChildOutcome RunInChild(const std::function<void()>& work);
void Report(const std::string& text);

// Runs work in a traced child and kills it with SIGKILL at its stop-th
// system-call stop (entry or exit; counted from 1). The child finishes by
// itself when work makes fewer stops than that.
ChildOutcome RunKilledAtStop(const std::function<void()>& work, int stop);

// Runs work in a traced child and kills it as it enters exit_group, once work
// has returned: whatever work left, with nothing of the process's own exit.
// The number of system calls before that point can differ from one child to
// the next (the allocator asks for memory when the heap it inherited is
// short), so a given stop number is not always the same point of the work.
ChildOutcome RunKilledAtExit(const std::function<void()>& work);

// False when this machine does not let a process trace its child.
bool TracingAvailable();

}  // namespace faults
