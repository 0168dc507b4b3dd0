// Captures every message box the library shows (error box and warnings) for the
// lifetime of the object, and restores the previous sink afterwards.
#pragma once

#include "frame/report_error.h"

#include <QStringList>

#include <vector>

namespace plotwell::test {

struct ErrorBoxFields {
    int number = 0;
    QString module, procedure, description;
};

class MessageCapture {
public:
    MessageCapture()
    {
        previous_ = setMessageSink([this](const MessageBoxRequest& r) { boxes.push_back(r); });
    }
    ~MessageCapture() { setMessageSink(previous_); }

    // The fields of the error boxes shown so far (other boxes are skipped).
    std::vector<ErrorBoxFields> errors() const
    {
        std::vector<ErrorBoxFields> out;
        for (const auto& b : boxes) {
            if (b.title != QLatin1String("Error!") || !b.text.startsWith(QLatin1String("Error Number: ")))
                continue;
            const QStringList lines = b.text.split(QStringLiteral("\r\n"));
            out.push_back({lines[0].mid(14).toInt(), lines[1].mid(8), lines[2].mid(11), lines[4]});
        }
        return out;
    }
    // "module/procedure" of each error box, in order: compact for expectations.
    QStringList errorLabels() const
    {
        QStringList out;
        for (const auto& e : errors())
            out << e.module + QLatin1Char('/') + e.procedure;
        return out;
    }
    void clear() { boxes.clear(); }

    std::vector<MessageBoxRequest> boxes;

private:
    MessageSink previous_;
};

} // namespace plotwell::test
