#pragma once
// A long in-process run (the fuzzing campaign) moved into a child process, so that its
// standard error can be read: the run's loaders say why they refuse each of millions of
// cases, which nobody needs, while a sanitizer report (which aborts the process) must be seen.
#include <functional>
#include <string>

// Runs body in a child whose standard error comes here: sanitizer report lines are passed on
// to this process's standard error as they come, every other line is dropped. body gets the
// descriptor of the real standard error for what it must say itself. The result is body's
// exit code, or 1 with a line starting "tool: " when a report was seen or the child was
// killed (a sanitizer's abort, a crash).
int runWatched(const std::string& tool, const std::function<int(int real_stderr)>& body);
