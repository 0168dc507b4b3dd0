// Error: a failure inside a library procedure (number and description), as the
// error box shows it. Procedures throw it and their guard reports it.
#pragma once

#include <QString>

#include <cstdint>

namespace plotwell {

struct Error {
    int32_t number = 0;
    QString description;

    // The platform's run-time errors that the library can meet.
    static Error invalidArgument() { return {5, QStringLiteral("Invalid procedure call or argument")}; }
    static Error overflow() { return {6, QStringLiteral("Overflow")}; }
    static Error outOfMemory() { return {7, QStringLiteral("Out of memory")}; }
    static Error divisionByZero() { return {11, QStringLiteral("Division by zero")}; }
    static Error typeMismatch() { return {13, QStringLiteral("Type mismatch")}; }
    static Error objectRequired()
    {
        return {91, QStringLiteral("Object variable or With block variable not set")};
    }
    static Error invalidValue(const QString& message) { return {380, message}; }
};

} // namespace plotwell
