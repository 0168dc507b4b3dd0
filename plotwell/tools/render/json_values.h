// Reading the values of a graph file: each reader names what it expected and
// where, so a bad value is reported as, for example,
//   properties.MinX: expected a number, found a text
#pragma once

#include "frame/variant.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace plotwell::render {

// A mistake in the graph file; the message says where and what.
class DocumentError : public std::runtime_error {
public:
    explicit DocumentError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// Throws unless every key of `object` is one of `allowed`, naming the first
// that is not (and its correct spelling when only the case differs).
void requireKnownKeys(const QJsonObject& object, const QStringList& allowed, const QString& where);

double readNumber(const QJsonValue& v, const QString& where);
int readInteger(const QJsonValue& v, const QString& where, int min, int max);
bool readBool(const QJsonValue& v, const QString& where);
QString readText(const QJsonValue& v, const QString& where);
// A number (the stored value, 0x00BBGGRR or 0x80000000 plus a system-colour
// index), "#RRGGBB", or "0x" and up to eight hex digits (the stored value).
Colour readColour(const QJsonValue& v, const QString& where);
// A date: "YYYY-MM-DD", or the day count from 30 December 1899 as a number.
Date readDate(const QJsonValue& v, const QString& where);
// {"family": text, "size": points, "bold": bool, "italic": bool}; all optional.
QFont readFont(const QJsonValue& v, const QFont& base, const QString& where);

} // namespace plotwell::render
