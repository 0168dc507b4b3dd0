// PropertyBag: the store in which a host keeps a control's persisted properties
// (named values; a value equal to its default may be left out, a missing value reads
// as the default).
#pragma once

#include "plotwell_export.h"
#include "variant.h"

#include <QString>

#include <utility>
#include <vector>

namespace plotwell {

class PLOTWELL_EXPORT PropertyBag {
public:
    virtual ~PropertyBag() = default;
    virtual Variant ReadProperty(const QString& key, const Variant& defaultValue) const = 0;
    virtual void WriteProperty(const QString& key, const Variant& value, const Variant& defaultValue) = 0;
};

// A bag in memory, in the order the keys were first written; values equal to their
// default are not kept. It reads and writes a plain text file of our own:
//
//   # Plotwell properties
//   GraphTitle = text "Transient Calculation Graph"
//   IncrementHorz = double 1
//   BackColor = colour 0x80000005
//
// one "Key = type value" line per property; types bool, int16, int32, double, text,
// date, colour, font (Qt's font description as text) and picture (PNG in base64).
class PLOTWELL_EXPORT FilePropertyBag final : public PropertyBag {
public:
    Variant ReadProperty(const QString& key, const Variant& defaultValue) const override;
    void WriteProperty(const QString& key, const Variant& value, const Variant& defaultValue) override;

    bool contains(const QString& key) const;
    const std::vector<std::pair<QString, Variant>>& entries() const { return entries_; }

    // The file's text, and the bag from such a text. A malformed text throws an Error
    // naming the line and leaves the bag unchanged.
    QString toText() const;
    void fromText(const QString& text);

    // Saving replaces the file atomically; loading reads all of it or changes nothing.
    void save(const QString& path) const;
    void load(const QString& path);

private:
    std::vector<std::pair<QString, Variant>> entries_;
};

} // namespace plotwell
