#include "frame/color_value.h"

namespace plotwell {

namespace {

QPalette::ColorRole systemColorRole(ColorValue index)
{
    switch (index) {
    case 0x05: return QPalette::Base;          // window background
    case 0x08: return QPalette::Text;          // window text
    case 0x0F: return QPalette::Button;        // button face
    case 0x10: return QPalette::Dark;          // button shadow
    case 0x12: return QPalette::ButtonText;    // button text
    case 0x17: return QPalette::ToolTipText;   // tooltip text
    case 0x18: return QPalette::ToolTipBase;   // tooltip background
    default: return QPalette::WindowText;
    }
}

}  // namespace

QColor colorFromValue(ColorValue value, const QPalette& palette)
{
    if (value & SystemColorFlag)
        return palette.color(QPalette::Active, systemColorRole(value & 0xFFu));
    return QColor(int(value & 0xFFu), int((value >> 8) & 0xFFu), int((value >> 16) & 0xFFu));
}

}  // namespace plotwell
