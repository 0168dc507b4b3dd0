// InstalledService: a service with a real implementation that a test (or a host)
// may replace for a while: current() is the installed one, else the real one.
#pragma once

#include <utility>

namespace plotwell {

template <class Interface, class Real>
class InstalledService {
public:
    static Interface& current()
    {
        if (Interface* service = slot())
            return *service;
        static Real real;
        return real;
    }
    // Installs `service` (not owned; null restores the real one) and returns the
    // previous installation (null for the real one).
    static Interface* install(Interface* service) { return std::exchange(slot(), service); }

private:
    static Interface*& slot()
    {
        static Interface* service = nullptr;
        return service;
    }
};

} // namespace plotwell
