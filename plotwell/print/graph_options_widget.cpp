/*
 * Builds the scale spin box (10 to 400 %) and the fit-to-page check box in one form and reads them
 * back through scale() and fitToPage(); while fit to page is checked the scale is disabled.
 */
#include "graph_options_widget.h"

#include "print_dialogs.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QSpinBox>

namespace plotwell {

namespace {
constexpr int kMinScale = 10;
constexpr int kMaxScale = 400;
} // namespace

GraphOptionsWidget::GraphOptionsWidget(int32_t scale, bool fitToPage, int32_t dialogSetting, QWidget* parent)
    : QWidget(parent), scale_(new QSpinBox(this)), fit_(new QCheckBox(tr("&Fit to page"), this))
{
    setWindowTitle(tr("Graph"));
    scale_->setObjectName(QStringLiteral("scale"));
    scale_->setRange(kMinScale, kMaxScale);
    scale_->setSuffix(QStringLiteral(" %"));
    // A scale of 0 or less starts at 100; a value outside 10 to 400 is clamped by the spin box to
    // the nearer end.
    scale_->setValue(scale > 0 ? scale : 100);
    fit_->setObjectName(QStringLiteral("fitToPage"));
    fit_->setChecked(fitToPage);
    scale_->setEnabled(!fitToPage);
    connect(fit_, &QCheckBox::toggled, scale_, [this](bool fit) { scale_->setEnabled(!fit); });

    auto* form = new QFormLayout(this);
    // A hidden choice is left out of the form but still exists, so scale() or fitToPage() then
    // returns its start value.
    if (!(dialogSetting & DialogHides::Scale))
        form->addRow(tr("&Scale:"), scale_);
    else
        scale_->hide();
    if (!(dialogSetting & DialogHides::FitToPage))
        form->addRow(fit_);
    else
        fit_->hide();
}

int32_t GraphOptionsWidget::scale() const
{
    return scale_->value();
}

bool GraphOptionsWidget::fitToPage() const
{
    return fit_->isChecked();
}

} // namespace plotwell
