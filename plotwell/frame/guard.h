// guard(): the one trap every public library procedure runs its body in.
//
// A failure (an Error, or any std::exception) is reported through ReportError with
// the procedure's module and label, and the procedure returns its neutral result;
// nothing is raised to the host.
//
// The module is a text, or an object whose className() names it: an object's name is
// read only when a failure is reported, so a trap that runs through costs nothing.
#pragma once

#include "error.h"
#include "report_error.h"

#include <exception>
#include <new>
#include <type_traits>

namespace plotwell {

// Reports the exception being handled and returns the number it was reported with.
inline int32_t reportCurrentException(const QString& module, const QString& procedure)
{
    try {
        throw;
    } catch (const Error& e) {
        ReportError(e.number, e.description, module, procedure);
        return e.number;
    } catch (const std::bad_alloc&) {
        const Error e = Error::outOfMemory();
        ReportError(e.number, e.description, module, procedure);
        return e.number;
    } catch (const std::exception& e) {
        ReportError(51, QStringLiteral("Internal error: ") + QString::fromLocal8Bit(e.what()), module,
                    procedure);
    } catch (...) {
        ReportError(51, QStringLiteral("Internal error"), module, procedure);
    }
    return 51;
}

inline const QString& moduleText(const QString& module) { return module; }
template <class Object>
QString moduleText(const Object* object)
{
    return object->className();
}

template <class Module, class F>
auto guard(const Module& module, const QString& procedure, F&& body) -> decltype(body())
{
    using R = decltype(body());
    try {
        return body();
    } catch (...) {
        reportCurrentException(moduleText(module), procedure);
    }
    if constexpr (!std::is_void_v<R>)
        return R{};
}

// The trap of a procedure whose caller must learn whether it failed: it reports as
// guard() does and returns the number of the error, 0 when the body ran through.
template <class F>
int32_t guardWithNumber(const QString& module, const QString& procedure, F&& body)
{
    try {
        body();
        return 0;
    } catch (...) {
        return reportCurrentException(module, procedure);
    }
}

} // namespace plotwell
