// GraphOptionsWidget: the graph's own choices in the print and preview dialogs:
// the scale in percent and fit to page (which prints at 100 %, so it locks the scale).
#pragma once

#include <QWidget>

#include <cstdint>

class QCheckBox;
class QSpinBox;

namespace plotwell {

class GraphOptionsWidget final : public QWidget {
    Q_OBJECT
public:
    // dialogSetting: the DialogHides bits of the choices to leave out.
    GraphOptionsWidget(int32_t scale, bool fitToPage, int32_t dialogSetting, QWidget* parent = nullptr);

    int32_t scale() const;
    bool fitToPage() const;

private:
    QSpinBox* scale_;
    QCheckBox* fit_;
};

} // namespace plotwell
