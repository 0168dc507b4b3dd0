// ScopeExit: runs a function when the scope ends, also on an exception (resets flags
// such as Clearing or Terminating in every case).
#pragma once

#include <utility>

namespace plotwell {

template <class F>
class ScopeExit {
public:
    explicit ScopeExit(F f) : f_(std::move(f)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { f_(); }

private:
    F f_;
};

} // namespace plotwell
