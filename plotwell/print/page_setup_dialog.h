// PageSetupDialog: the setup shown before a print preview: printer, orientation,
// scale and fit to page.
#pragma once

#include "print_dialogs.h"

#include <QDialog>

class QComboBox;
class QRadioButton;

namespace plotwell {

class GraphOptionsWidget;

class PageSetupDialog final : public QDialog {
    Q_OBJECT
public:
    PageSetupDialog(const PrintChoices& start, const QStringList& printers, int32_t dialogSetting,
                    QWidget* parent = nullptr);

    // The start values with what the user changed.
    PrintChoices choices() const;

private:
    PrintChoices start_;
    QComboBox* printer_;
    QRadioButton* portrait_;
    QRadioButton* landscape_;
    GraphOptionsWidget* graph_;
};

} // namespace plotwell
