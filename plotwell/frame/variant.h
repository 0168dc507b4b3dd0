// Variant: the value type of the dispatch face (arguments, results, event arguments).
//
// Header-only, so that a host that loads the library at run time (and does not link
// it) can build and read arguments. It holds what the controls' members need:
// empty, Boolean, 16/32-bit integers, double, text, date, colour, object (a dispatch
// face or nothing), picture and font.
#pragma once

#include "dispatch_object.h"
#include "ref.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <cstdint>
#include <variant>

namespace plotwell {

// A colour: 0x00BBGGRR, or 0x80000000 plus a system-colour index.
struct Colour {
    uint32_t value = 0;
    friend bool operator==(Colour, Colour) = default;
};

// A date-time as a day count with fraction (day 0 is 30 December 1899).
struct Date {
    double days = 0;
    friend bool operator==(Date, Date) = default;
};

class Variant {
public:
    enum class Type { Empty, Bool, Int16, Int32, Double, Text, Date, Colour, Object, Picture, Font };

    Variant() = default;
    Variant(bool v) : v_(v) {}
    Variant(int16_t v) : v_(v) {}
    Variant(int32_t v) : v_(v) {}
    Variant(double v) : v_(v) {}
    Variant(const QString& v) : v_(v) {}
    Variant(const char* utf8) : v_(QString::fromUtf8(utf8)) {}
    Variant(const char16_t* text) : v_(QString::fromUtf16(text)) {}
    Variant(plotwell::Date v) : v_(v) {}
    Variant(plotwell::Colour v) : v_(v) {}
    Variant(const QImage& v) : v_(v) {}
    Variant(const QFont& v) : v_(v) {}
    template <class T>
    Variant(const Ref<T>& object) : v_(Ref<DispatchObject>(object)) {}
    Variant(std::nullptr_t) : v_(Ref<DispatchObject>()) {} // the object "nothing"

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isEmpty() const { return type() == Type::Empty; }

    template <class T>
    const T* peek() const { return std::get_if<T>(&v_); }

    bool toBoolUnchecked() const { return *peek<bool>(); }
    Ref<DispatchObject> object() const
    {
        const auto* r = peek<Ref<DispatchObject>>();
        return r ? *r : Ref<DispatchObject>();
    }

    friend bool operator==(const Variant& a, const Variant& b) { return a.v_ == b.v_; }

private:
    std::variant<std::monostate, bool, int16_t, int32_t, double, QString, plotwell::Date,
                 plotwell::Colour, Ref<DispatchObject>, QImage, QFont>
        v_;
};

} // namespace plotwell
