// The vector pictures (SVG, PDF) against the bitmap they stand for: every
// inked pixel of one lies within two pixels of ink in the other, for 97% of
// them both ways, over 2D, polar and 3D windows with labels and fills; and
// the documents are what they claim (XML of the bitmap's size, one PDF page
// with its texts and no images).

#include "app/window_kinds.h"
#include "platform/vector_export.h"
#include "scripted_prompt.h"
#include "window/func_win_ancestor.h"
#include "window/window_kind.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdlib>

namespace curvex {
namespace {

// One row of the table behind MatchTheBitmap. Size is both the size the window is drawn at and the
// size the vector files are rasterised to, so pixels compare one to one. Name ends up in the
// test's name, so it must be unique and hold nothing but letters, digits and underscores.
struct TPictureCase {
    const char* Name;
    const char* File; // under examples/
    QSize Size;
    bool Labels;
    // Each record is a seed point x, y, then colour and style: {60, 50, clYellow, 0} pours solid
    // yellow from (60, 50).
    std::vector<TFloodFillRec> Fills;
};

// The path starts from the source file's own place as the build saw it, so the tests need the
// source tree at run time.
QString Example(const char* name)
{
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../../examples/") + name);
}

// One label of every kind, in pens of several widths and styles.
void AddEveryLabel(TFuncWinAncestor& window, QSize size)
{
    const int w = size.width(), h = size.height();
    // A QRect built from two points returns those same points through left/top and right/bottom,
    // so a label gets exactly the corners written below. The window takes ownership of the label.
    const auto add = [&](std::unique_ptr<TDrawLabel> label, QRect box, int style, TColor color, int width) {
        label->SetPoints(box.left(), box.top(), box.right(), box.bottom());
        label->SetPen({style, 0, color, width});
        window.Labels().Append(std::move(label));
    };
    add(std::make_unique<TDrawLine>(), QRect(QPoint(10, h - 10), QPoint(w / 2, h / 2)), 0, clPurple, 3);
    // The fill seeds in the table depend on these corners. At 320x240 this box runs from (20, 20)
    // to (106, 80) and holds the seed (60, 50); the ellipse spans (160, 15) to (305, 80) around
    // (240, 45); the round rectangle spans (160, 120) to (300, 220) around (250, 180). Moving a
    // label means checking the seeds again.
    add(std::make_unique<TDrawRectangle>(), QRect(QPoint(20, 20), QPoint(w / 3, h / 3)), 0, clBlack, 2);
    add(std::make_unique<TDrawEllipse>(), QRect(QPoint(w / 2, 15), QPoint(w - 15, h / 3)), 2, clRed, 1);
    add(std::make_unique<TDrawRoundRect>(), QRect(QPoint(w / 2, h / 2), QPoint(w - 20, h - 20)), 1, clNavy, 1);
    auto text = std::make_unique<TDrawText>();
    text->SetText("Vector label");
    TFontSpec font = CreateSystemFont();
    font.Size = 12;
    font.Color = clMaroon;
    font.Style = fsBold;
    text->SetTextFont(font);
    text->SetOrigin(25, h / 2);
    // The box follows from the text and the font, so it is measured after both are set.
    text->MeasureBox(window.Canvas());
    window.Labels().Append(std::move(text));
}

// Returns null when the example does not open, which the callers assert against before using the
// window.
std::unique_ptr<TFuncWinAncestor> MakeWindow(const TPictureCase& c)
{
    auto window = OpenGraph(Example(c.File).toStdString());
    if (!window)
        return nullptr;
    window->ApplyBitmapSize(c.Size.width(), c.Size.height());
    if (c.Labels)
        AddEveryLabel(*window, c.Size);
    // Labels go in first because their outlines bound the areas that several seeds lie in; the
    // redraw afterwards brings the bitmap up to date with size, labels and fills.
    for (const TFloodFillRec& fill : c.Fills)
        window->AppendFillRecord(fill);
    window->RedrawGraph();
    return window;
}

// Pixels that differ clearly from the background.
std::vector<std::uint8_t> Ink(const QImage& image, TColor background)
{
    // One pixel format for all sources, so the bitmap, the SVG and the PDF renderings are judged
    // alike.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QColor back = QColor::fromRgb(ToRgb32(background));
    std::vector<std::uint8_t> ink(static_cast<std::size_t>(rgb.width() * rgb.height()));
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QColor c = rgb.pixelColor(x, y);
            // The largest difference in a single channel decides. On white, a grey of 174 differs
            // by 81 and counts as ink, while 175 differs by 80 and does not, so the faint edges of
            // smoothed lines drop out. Yellow on white still counts, as its blue channel differs
            // by 255.
            const int d = std::max(
                {std::abs(c.red() - back.red()), std::abs(c.green() - back.green()), std::abs(c.blue() - back.blue())});
            ink[static_cast<std::size_t>(y * rgb.width() + x)] = d > 80;
        }
    return ink;
}

// The share of a's ink that has ink of b within two pixels.
double Covered(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, QSize size)
{
    const int w = size.width(), h = size.height();
    long inked = 0, near = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!a[static_cast<std::size_t>(y * w + x)])
                continue;
            ++inked;
            bool found = false;
            // Searches the 5x5 square around the pixel, corners included, and stops at the first
            // hit. This tolerance absorbs the small shifts between renderers.
            for (int dy = -2; dy <= 2 && !found; ++dy)
                for (int dx = -2; dx <= 2 && !found; ++dx) {
                    const int u = x + dx, v = y + dy;
                    // The range checks must stand before the lookup: at x = 0, dx = -2 gives u =
                    // -2, which would otherwise read from the row above or outside the vector.
                    found = u >= 0 && v >= 0 && u < w && v < h && b[static_cast<std::size_t>(v * w + u)];
                }
            near += found;
        }
    // Without ink there is nothing to miss, and the division by zero is avoided. A blank picture
    // against an inked one is caught by the call in the other direction, whose share is then 0.
    return inked == 0 ? 1.0 : double(near) / double(inked);
}

// Both directions are needed: the first finds strokes the vector picture lacks, the second finds
// strokes it adds. The sizes are asserted first because Covered indexes both ink arrays with one
// size. A null image, as from a tool that wrote no file, also stops here, since its size is 0x0.
void ExpectSamePicture(const QImage& bitmap, const QImage& vector, TColor background)
{
    ASSERT_EQ(vector.size(), bitmap.size());
    const auto a = Ink(bitmap, background), b = Ink(vector, background);
    EXPECT_GE(Covered(a, b, bitmap.size()), 0.97) << "bitmap ink without vector ink near it";
    EXPECT_GE(Covered(b, a, bitmap.size()), 0.97) << "vector ink without bitmap ink near it";
}

QImage RasteriseSvg(const QByteArray& svg, QSize size)
{
    QSvgRenderer renderer(svg);
    QImage image(size, QImage::Format_RGB32);
    // A new QImage has undefined pixels, and the SVG need not paint all of them.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

// Waits up to a minute and hands back standard output. The exit code is not reported, so callers
// judge by the text or by the file the tool should have written.
QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(program), arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Both scale options together force the exact pixel size whatever the page measures in points, and
// -singlefile keeps the page number out of the file name, so the result is found at the stem plus
// ".png".
QImage RasterisePdf(const QString& pdf, QSize size, const QString& folder)
{
    const QString stem = QDir(folder).filePath("page");
    Run("pdftoppm", {"-png", "-singlefile", "-scale-to-x", QString::number(size.width()), "-scale-to-y",
                     QString::number(size.height()), pdf, stem});
    return QImage(stem + ".png");
}

// The picture as rsvg-convert draws it, on white; a null image without the tool.
QImage RasteriseSvgWithRsvg(const QString& svg, QSize size, const QString& folder)
{
    if (QStandardPaths::findExecutable("rsvg-convert").isEmpty())
        return {};
    const QString png = QDir(folder).filePath("rsvg.png");
    Run("rsvg-convert",
        {"-w", QString::number(size.width()), "-h", QString::number(size.height()), "-b", "white", "-o", png, svg});
    return QImage(png);
}

void ExpectWellFormedSvg(const QByteArray& svg, QSize size, bool labels)
{
    QXmlStreamReader xml(svg);
    bool root = true;
    int texts = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The first start element is the root, the one place where the size is checked. The
        // renderers stretch the picture to the target size, so a wrong size here would not show in
        // the pixel comparison.
        if (root) {
            EXPECT_EQ(xml.name(), QLatin1String("svg"));
            EXPECT_EQ(xml.attributes().value("width").toInt(), size.width());
            EXPECT_EQ(xml.attributes().value("height").toInt(), size.height());
            root = false;
        }
        EXPECT_NE(xml.name(), QLatin1String("image")) << "a raster image in the picture";
        // Reading the text moves the reader to the closing tag, so it is done for text elements
        // alone. A child element inside the text would raise an XML error, which the check after
        // the loop reports.
        if (xml.name() == QLatin1String("text") && xml.readElementText().contains("Vector label"))
            ++texts;
    }
    // The loop ends on malformed XML as well as at the end of the document; this tells the two
    // apart.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(texts, labels ? 1 : 0);
}

void ExpectPdfDocument(const QString& pdf, QSize size, bool labels)
{
    const QString info = Run("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    const QRegularExpressionMatch page = QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+) pts").match(info);
    ASSERT_TRUE(page.hasMatch()) << info.toStdString();
    // Points and pixels differ in scale, so the shape is compared instead: a 320x240 picture needs
    // a page ratio within 0.01 of 1.333.
    EXPECT_NEAR(page.captured(1).toDouble() / page.captured(2).toDouble(), double(size.width()) / size.height(), 0.01);
    // The list has two heading lines and one line per image.
    EXPECT_EQ(Run("pdfimages", {"-list", pdf}).trimmed().count('\n'), 1) << "a raster image in the picture";
    EXPECT_EQ(Run("pdftotext", {"-raw", pdf, "-"}).contains("Vector label"), labels);
}

class VectorPictures : public ::testing::TestWithParam<TPictureCase> {
protected:
    // Runs once, before the first case opens a window.
    static void SetUpTestSuite() { RegisterWindowKinds(); }
    testing::TScriptedPrompt Prompt;
};

TEST_P(VectorPictures, MatchTheBitmap)
{
    for (const char* tool : {"pdftoppm", "pdfinfo", "pdfimages", "pdftotext"})
        ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty()) << tool << " (poppler-utils) is needed";
    const TPictureCase& c = GetParam();
    const auto window = MakeWindow(c);
    ASSERT_NE(window, nullptr);
    // A deep copy taken before any file is written, so the later comparison with the window's
    // image can reveal a change.
    const QImage bitmap = window->Image().copy();
    QTemporaryDir dir;
    const QString svg = dir.filePath("picture.svg"), pdf = dir.filePath("picture.pdf");
    ASSERT_TRUE(window->WritePictureFile(svg.toStdString(), TImageFormat::Svg, "svg failed"));
    ASSERT_TRUE(window->WritePictureFile(pdf.toStdString(), TImageFormat::Pdf, "pdf failed"));
    // Writing the picture leaves the bitmap as it was.
    EXPECT_EQ(window->Image(), bitmap);
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svgBytes = file.readAll();
    ExpectWellFormedSvg(svgBytes, c.Size, c.Labels);
    {
        // The braces end the trace with the block, so a failure names the one rendering it came
        // from.
        SCOPED_TRACE("svg");
        ExpectSamePicture(bitmap, RasteriseSvg(svgBytes, c.Size), window->BackgroundColor());
    }
    if (const QImage rsvg = RasteriseSvgWithRsvg(svg, c.Size, dir.path()); !rsvg.isNull()) {
        SCOPED_TRACE("svg through rsvg-convert");
        ExpectSamePicture(bitmap, rsvg, window->BackgroundColor());
    }
    ExpectPdfDocument(pdf, c.Size, c.Labels);
    {
        SCOPED_TRACE("pdf");
        ExpectSamePicture(bitmap, RasterisePdf(pdf, c.Size, dir.path()), window->BackgroundColor());
    }
}

// Style numbers: 0 solid, 2 horizontal, 3 vertical, 4 "\", 5 "/", 6 cross, 7 diagonal cross.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, VectorPictures,
    ::testing::Values(TPictureCase{"CurvesAndEveryLabel", "curves.cxf", {320, 240}, true, {}},
                      TPictureCase{"CurvesOnly", "sinc.cxf", {300, 200}, false, {}},
                      // Inside the rectangle label.
                      TPictureCase{"SolidFill", "curves.cxf", {320, 240}, true, {{60, 50, clYellow, 0}}},
                      TPictureCase{"HatchedFills",
                                   "sinc.cxf",
                                   {320, 240},
                                   true,
                                   {{60, 50, clGreen, 2}, {240, 45, clBlue, 3}, {300, 230, clRed, 5}}},
                      TPictureCase{"CrossedFills",
                                   "sinc.cxf",
                                   {320, 240},
                                   true,
                                   {{60, 50, clGreen, 4}, {240, 45, clBlue, 6}, {250, 180, clTeal, 7}}},
                      TPictureCase{"Polar", "polar.cxf", {300, 300}, true, {{5, 290, clAqua, 0}}},
                      TPictureCase{"SurfaceAndRotatedCurve3D", "wave-3d.cxf", {350, 300}, true, {{60, 60, clLime, 6}}}),
    [](const ::testing::TestParamInfo<TPictureCase>& row) { return std::string(row.param.Name); });

// A part of the picture (the region) is the same part of the bitmap, at its own size.
TEST(VectorRegion, IsThePartOfTheBitmap)
{
    // This test does not use the fixture and so registers the window kinds itself.
    RegisterWindowKinds();
    testing::TScriptedPrompt prompt;
    const auto window = MakeWindow({"Region", "curves.cxf", {320, 240}, true, {{60, 50, clYellow, 5}}});
    ASSERT_NE(window, nullptr);
    // Corner points are inclusive: 30 to 229 and 40 to 189 make 200x150 pixels. The left and top
    // edges cut through the rectangle label, and the text label starts at x = 25, outside the
    // area, yet must still appear as one text element.
    const QRect area(QPoint(30, 40), QPoint(229, 189));
    QByteArray svg;
    ASSERT_TRUE(EncodeSvg(window->VectorPicture(), area, "region", svg));
    ExpectWellFormedSvg(svg, area.size(), true);
    ExpectSamePicture(window->Image().copy(area), RasteriseSvg(svg, area.size()), window->BackgroundColor());
}

// Texts keep every character XML can hold, escaped, and lose only those it
// cannot; coordinates off the pixel grid and left of the area keep their values.
TEST(VectorSvg, EscapesTextsAndWritesNumbersAsTheyAre)
{
    TVectorPicture picture(QSize(100, 80));
    const QPoint line[] = {{-3, 4}, {60, 70}, {-1, 10}};
    picture.AddPolyline(line, 3, {clRed, 2, TPenStyle::Dash});
    QFont font("DejaVu Sans");
    font.setPixelSize(15);
    font.setItalic(true);
    // The character \x01 has no place in XML 1.0 and must vanish, while the accented letter and
    // the emoji, a surrogate pair in a QString, must survive.
    picture.AddText(QPointF(10.25, 40), QString::fromUtf8("a < b & \"c\" > 'd' \x01\u00e9\U0001F600"), font, clBlue);
    QByteArray svg;
    ASSERT_TRUE(EncodeSvg(picture, QRect(0, 0, 100, 80), "x & <y>", svg));

    QXmlStreamReader xml(svg);
    QStringList texts, points, fonts;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            const QXmlStreamAttributes attributes = xml.attributes();
            if (xml.name() == QLatin1String("polyline"))
                points << attributes.value("points").toString() << attributes.value("stroke").toString()
                       << attributes.value("stroke-width").toString()
                       << attributes.value("stroke-dasharray").toString();
            if (xml.name() == QLatin1String("text"))
                fonts << attributes.value("x").toString() << attributes.value("font-size").toString()
                      << attributes.value("font-style").toString() << attributes.value("font-family").toString();
            // This comes last in the loop body because reading the text moves the reader past the
            // element. The title precedes the text in the expected list, as in the document.
            if (xml.name() == QLatin1String("title") || xml.name() == QLatin1String("text"))
                texts << xml.readElementText();
        }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(texts, QStringList({"x & <y>", QString::fromUtf8("a < b & \"c\" > 'd' \u00e9\U0001F600")}));
    // Whole pixel coordinates are written as pixel centres, half a pixel on: (-3, 4) becomes
    // -2.5,4.5. The text position below is not shifted and stays 10.25.
    EXPECT_EQ(points, QStringList({"-2.5,4.5 60.5,70.5 -0.5,10.5", "#ff0000", "2", "34 14"}));
    EXPECT_EQ(fonts, QStringList({"10.25", "15", "italic", "DejaVu Sans"}));
}

} // namespace
} // namespace curvex
