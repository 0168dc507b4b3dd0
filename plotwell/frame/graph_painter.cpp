/*
 * Draws the parts every control shares on a Canvas: the pass's starting state, text in boxes,
 * erasing with the back colour, the background picture, the border and an error notice. beginPass
 * sets the canvas's font, colours, pen and fill from the common properties, and the other methods
 * read the same CommonProperties, which the painter holds by reference. All text goes through
 * DisplayUnicode with the UseUnicode setting. The three capitalised drawing steps each run their
 * body through routine under their own name.
 */
#include "graph_painter.h"

#include "color_value.h"
#include "enums.h"
#include "saved_pen.h"
#include "solid_fill.h"
#include "text_output.h"
#include "tooltip.h"

namespace plotwell {

// Later drawing relies on this state: a one-pixel solid pen in the text colour and a transparent
// fill.
void GraphPainter::beginPass(Canvas& canvas, const CommonProperties& props)
{
    canvas.setFont(props.Font);
    canvas.setBackColor(props.BackColor.value);
    canvas.setPenColor(props.TextColor.value);
    canvas.setPenWidth(1);
    canvas.setPenStyle(PenStyle::Solid);
    canvas.setFillStyle(FillStyle::Transparent);
}

GraphPainter::GraphPainter(Canvas& canvas, const CommonProperties& props, QString module, QWidget* tipOwner)
    : canvas_(canvas), common_(props), module_(std::move(module)), tipOwner_(tipOwner)
{
}

void GraphPainter::text(const QString& s, int left, int top, int right, int bottom, unsigned format)
{
    DisplayUnicode(canvas_, s, TextBox{left, top, right, bottom}, format, common_.UseUnicode);
}

void GraphPainter::textAt(const QString& s, int left, int top)
{
    // The box is exactly the measured size, so centring in it places the text with its top-left at
    // (left, top).
    const QSize size = measure(s);
    text(s, left, top, left + size.width(), top + size.height(), tfCenter);
}

void GraphPainter::erase(int left, int top, int right, int bottom)
{
    // The outline is drawn in the back colour too, so the erased rectangle leaves no visible edge.
    canvas_.setPenColor(common_.BackColor.value);
    SolidFill fill(canvas_, common_.BackColor.value);
    canvas_.drawRectangle(left, top, right, bottom);
}

void GraphPainter::DrawPicture(const DrawnRect& area)
{
    routine("DrawPicture", [&] {
        const QImage& picture = common_.Picture;
        if (picture.isNull())
            return;
        const int pw = picture.width();
        const int ph = picture.height();
        // Example for pdcCenter: W = 100 and pw = 140 give a left edge of L - 20, so a larger
        // picture overhangs both sides equally.
        const int L = area.left, T = area.top, W = area.right - area.left, H = area.bottom - area.top;
        switch (common_.PictureDisplay) {
        case pdcCenter:
            canvas_.drawPicture(picture, L + (W - pw) / 2, T + (H - ph) / 2, pw, ph);
            break;
        case pdcStretch:
            canvas_.drawPicture(picture, L, T, W, H);
            break;
        case pdcTile:
            // Checked before the tile counts below divide by the picture size.
            if (pw == 0 || ph == 0)
                throw Error::divisionByZero();
            // The last column and row run past the plot area by up to one tile.
            for (int j = 0; j <= W / pw; ++j)
                for (int i = 0; i <= H / ph; ++i)
                    canvas_.drawPicture(picture, L + j * pw, T + i * ph, pw, ph);
            break;
        default: break;
        }
    });
}

void GraphPainter::DrawBorder()
{
    routine("DrawBorder", [&] {
        // Drawn over the whole surface, from (0, 0) to its width and height, in the text colour.
        if (common_.BorderStyle != gbcFixedSingle)
            return;
        canvas_.setPenColor(common_.TextColor.value);
        const QSize surface = canvas_.size();
        canvas_.drawRectangle(0, 0, surface.width(), surface.height());
    });
}

void GraphPainter::DisplayError(const QString& message, NoticeText placement, bool tooltip)
{
    routine("DisplayError", [&] {
        const QSize size = measure(message);
        const QSize surface = canvas_.size();
        // Four extra pixels give a two-pixel margin on each side; a 96-pixel text on a 400-pixel
        // surface makes w = 100 and left = 150.
        const int w = size.width() + 4;
        const int h = size.height() + 4;
        const int left = (surface.width() - w) / 2;
        const int top = (surface.height() - h) / 2;
        if (tooltip && tipOwner_)
            SetToolTip(message, left, top, w, h, tipOwner_, false);
        {
            SolidFill fill(canvas_, SystemColor::InfoBackground);
            canvas_.drawRectangle(left, top, left + w, top + h);
        }
        SavedPen pen(canvas_);
        canvas_.setPenColor(SystemColor::InfoText);
        // Inset text starts inside the two-pixel margin; otherwise it is centred in the whole box.
        if (placement == NoticeText::Inset)
            text(message, left + 2, top + 2, left + 2 + size.width(), top + 2 + size.height(), tfLeft);
        else
            text(message, left, top, left + w, top + h, tfCenter);
    });
}

} // namespace plotwell
