// The enumerations shared by the three controls, with their type-library values.
#pragma once

namespace plotwell {

enum GridDisplayConstants { grdNone = 0, grdLines = 1, grdDot = 2 };
enum GraphTypeConstants { graph2d = 0, graph3d = 1 };
enum GraphBorderConstants { gbcNone = 0, gbcFixedSingle = 1 };
// Spelled as the type library spells it.
enum PictureDisplayContstants { pdcNone = 0, pdcTile = 1, pdcCenter = 2, pdcStretch = 3 };
enum BaseLineDirectionConstants { bldcHorizontal = 1, bldcVertical = 2 };

} // namespace plotwell
