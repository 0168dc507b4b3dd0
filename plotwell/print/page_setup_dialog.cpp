/*
 * Lays out a printer list, the two orientation buttons and the shared graph options above OK and
 * Cancel, all starting from a PrintChoices. After the dialog closes, choices() copies those start
 * values and overwrites printer, orientation, scale and fit to page with what the widgets show, so
 * copies pass through unchanged.
 */
#include "page_setup_dialog.h"

#include "graph_options_widget.h"
#include "print_options.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace plotwell {

PageSetupDialog::PageSetupDialog(const PrintChoices& start, const QStringList& printers, int32_t dialogSetting,
                                 QWidget* parent)
    : QDialog(parent), start_(start), printer_(new QComboBox(this)),
      portrait_(new QRadioButton(tr("&Portrait"), this)), landscape_(new QRadioButton(tr("&Landscape"), this)),
      graph_(new GraphOptionsWidget(start.scale, start.fitToPage, dialogSetting, this))
{
    setWindowTitle(tr("Print Preview"));
    printer_->setObjectName(QStringLiteral("printer"));
    printer_->addItems(printers);
    // A start printer that is not in the list selects the first entry; with an empty list the
    // combo box has no current item.
    const int current = printers.indexOf(start.printer);
    printer_->setCurrentIndex(current >= 0 ? current : 0);
    portrait_->setObjectName(QStringLiteral("portrait"));
    landscape_->setObjectName(QStringLiteral("landscape"));
    (start.orientation == PrintOptions::Landscape ? landscape_ : portrait_)->setChecked(true);

    auto* orientation = new QGroupBox(tr("Orientation"), this);
    auto* orientationRow = new QHBoxLayout(orientation);
    orientationRow->addWidget(portrait_);
    orientationRow->addWidget(landscape_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Created without a parent: addLayout below makes it part of the dialog's layout.
    auto* form = new QFormLayout;
    form->addRow(tr("P&rinter:"), printer_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(orientation);
    layout->addWidget(graph_);
    layout->addWidget(buttons);
}

PrintChoices PageSetupDialog::choices() const
{
    PrintChoices c = start_;
    // With no current item, as with an empty printer list, the start printer is kept.
    if (printer_->currentIndex() >= 0)
        c.printer = printer_->currentText();
    // A start orientation other than Landscape checked the portrait button, so it comes back as
    // Portrait.
    c.orientation = landscape_->isChecked() ? PrintOptions::Landscape : PrintOptions::Portrait;
    c.scale = graph_->scale();
    c.fitToPage = graph_->fitToPage();
    return c;
}

} // namespace plotwell
