// The dispatch rows of the printing members every control has, so that a control's
// member table writes each as one line with its own DISPID:
//
//   .readOnly<Ref<PrintOptions>>(id, "PrintOptions", &G::PrintOptions)
//   .readOnly<QImage>(id, "Image", &G::Image)
//   .method(id, "SavePicture", 0, 1, savePictureMember)
//   .method(id, "GoPreview", 0, 0, goPreviewMember)
//   .method(id, "GoPrint", 0, 1, goPrintMember)
#pragma once

#include "control_base.h"
#include "variant_convert.h"

namespace plotwell {

// SavePicture(sFileName: text, optional; empty when omitted).
inline void savePictureMember(ControlBase& control, std::span<Variant> args)
{
    control.SavePicture(!args.empty() && !args[0].isEmpty() ? toText(args[0]) : QString());
}

// GoPreview() -> Boolean.
inline bool goPreviewMember(ControlBase& control, std::span<Variant>)
{
    return control.GoPreview();
}

// GoPrint(bSilentMode: Boolean, optional, default False) -> Boolean.
inline bool goPrintMember(ControlBase& control, std::span<Variant> args)
{
    return control.GoPrint(!args.empty() && !args[0].isEmpty() && toBool(args[0]));
}

} // namespace plotwell
