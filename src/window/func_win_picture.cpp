/*
 * Turns the window's graph into a picture file. BMP and PNG save the bitmap's pixels as they
 * stand, while SVG and PDF run the kind's own RedrawGraph once more with a vector picture attached
 * to the canvas, then encode the shapes it collected in memory and save the bytes.
 */
#include "window/func_win_ancestor.h"

#include "platform/prompt.h"
#include "platform/safe_file.h"
#include "platform/vector_export.h"

#include <new>

namespace curvex {
namespace {

// Attaches picture to canvas and marks the window as drawing it, for one
// redraw, also when drawing throws.
class TPictureBracket {
public:
    TPictureBracket(TCanvas& canvas, TVectorPicture& picture, bool& drawing) : Canvas(canvas), Drawing(drawing)
    {
        Canvas.AttachVector(&picture);
        Drawing = true;
    }
    ~TPictureBracket()
    {
        Canvas.AttachVector(nullptr);
        Drawing = false;
    }
    TPictureBracket(const TPictureBracket&) = delete;
    TPictureBracket& operator=(const TPictureBracket&) = delete;

private:
    TCanvas& Canvas;
    bool& Drawing;
};

} // namespace

TVectorPicture TFuncWinAncestor::VectorPicture()
{
    TVectorPicture picture(Bitmap.size());
    {
        // The inner block ends the bracket before the picture is returned, so the canvas doesn't
        // keep a pointer to this local object.
        const TPictureBracket bracket(Canvas(), picture, DrawingPicture);
        RedrawGraph();
    }
    // RedrawWith only draws while DrawingPicture is set, so the host hears of the redrawn bitmap
    // here.
    Host().ImageChanged(Bitmap.rect());
    return picture;
}

bool TFuncWinAncestor::WritePictureFile(const std::string& name, TImageFormat format, const std::string& failure)
{
    if (format == TImageFormat::Svg || format == TImageFormat::Pdf)
        return WriteVectorFile(Bitmap.rect(), name, format, failure);
    return SaveImageFile(Bitmap, name, format == TImageFormat::Png ? "PNG" : "BMP", failure);
}

bool TFuncWinAncestor::WriteVectorFile(const QRect& area, const std::string& name, TImageFormat format,
                                       const std::string& failure)
{
    QByteArray bytes;
    try {
        const TVectorPicture picture = VectorPicture();
        const QString title = QString::fromLatin1(Caption().empty() ? FormCaption().c_str() : Caption().c_str());
        const bool encoded = format == TImageFormat::Svg ? EncodeSvg(picture, area, title, bytes)
                                                         : EncodePdf(picture, area, title, bytes);
        // A failed encoding joins the path of a real allocation failure: one message, false, and
        // nothing handed to SaveEncodedFile.
        if (!encoded)
            throw std::bad_alloc();
    } catch (const std::bad_alloc&) {
        ShowError("Out of Memory");
        return false;
    }
    return SaveEncodedFile(bytes, name, failure);
}

} // namespace curvex
