// GraphControl<P>: the skeleton of a control whose properties are the struct P
// (derived from CommonProperties) with its one persisted-property table. The life
// cycle steps walk that table here:
//   InitProperties  — every default (Font: the host's ambient font), then LoadDesign;
//   ReadProperties  — every stored value in read order, assigned as stored (no
//                     validation, redraws or notices), then LoadDesign and propertiesRead;
//   WriteProperties — every value in write order with its default.
// The control supplies the table, its design-time sample loader and what it does after
// loading (the line graph redraws; the others start their tooltip timer).
#pragma once

#include "control_base.h"
#include "persisted_property.h"

namespace plotwell {

template <class P>
class GraphControl : public ControlBase {
public:
    const P& props() const { return props_; }

    void InitProperties() override
    {
        guard(moduleName(), QStringLiteral("UserControl_InitProperties"), [&] {
            setDefaults(table_, props_, ambientHost().font());
            QWidget::setFont(props_.Font);
            LoadDesign();
        });
    }

    int32_t ReadProperties(const PropertyBag& bag) override
    {
        return guardWithNumber(moduleName(), QStringLiteral("UserControl_ReadProperties"), [&] {
            readProperties(table_, props_, bag, ambientHost().font());
            QWidget::setFont(props_.Font);
            LoadDesign();
            propertiesRead();
        });
    }

    int32_t WriteProperties(PropertyBag& bag) override
    {
        return guardWithNumber(moduleName(), QStringLiteral("UserControl_WriteProperties"),
                               [&] { writeProperties(table_, props_, bag, ambientHost().font()); });
    }

    // The design-time sample loader: does something only while the host is a designer.
    virtual void LoadDesign() = 0;

protected:
    GraphControl(ControlTraits traits, const std::vector<PersistedProperty<P>>& table, QWidget* parent)
        : ControlBase(std::move(traits), parent), table_(table)
    {
        bindCommon(props_);
    }

    // Every property to its default, the font being the host's (creation).
    void setDefaultProperties() { setDefaults(table_, props_, ambientHost().font()); }
    // After stored properties were read and the sample loader ran.
    virtual void propertiesRead() {}

    CommonProperties& common() override { return props_; }
    const CommonProperties& common() const override { return props_; }

    P props_;

private:
    const std::vector<PersistedProperty<P>>& table_;
};

} // namespace plotwell
