/*
 * Extracts drawing positions from a PDF with a small text scan instead of a full parser.
 * ReadPdfPage takes the media box by pattern, then walks from one stream keyword to the next,
 * inflates the streams that look like page content and hands them to CollectDrawing. That function
 * keeps a matrix stack and a current path, and adds a rectangle to the page for each image drawn
 * and each path painted; Ink() unites them.
 */
#include "pdf_probe.h"

#include <QFile>
#include <QPolygonF>
#include <QRegularExpression>
#include <QTransform>

#include <zlib.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace curvex::testing {
namespace {

// The inflated bytes of a FlateDecode stream; empty when they do not inflate.
QByteArray Inflate(const QByteArray& data)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    QByteArray out;
    char chunk[16384];
    int result = Z_OK;
    // inflate returns Z_OK while it makes progress and Z_STREAM_END at the end. Cut or damaged
    // data gives an error code, which ends the loop and yields an empty result.
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk, static_cast<qsizetype>(sizeof chunk - stream.avail_out));
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END ? out : QByteArray();
}

// The operators that end a path by painting it.
bool PaintsPath(const QByteArray& op)
{
    static const QByteArray painters[] = {"f", "F", "f*", "S", "s", "B", "B*", "b", "b*"};
    return std::find(std::begin(painters), std::end(painters), op) != std::end(painters);
}

// Follows q, Q and cm through a content stream; each Do draws the unit square
// through the matrix in force, and m, l, c and re add points to the path that
// a painting operator draws.
void CollectDrawing(const QByteArray& content, TPdfPage& page)
{
    std::vector<QTransform> saved;
    QTransform matrix;
    std::vector<double> operands;
    QPolygonF path;
    for (const QByteArray& token : content.simplified().split(' ')) {
        bool isNumber = false;
        const double value = token.toDouble(&isNumber);
        if (isNumber) {
            operands.push_back(value);
            continue;
        }
        if (token == "q") {
            saved.push_back(matrix);
        } else if (token == "Q" && !saved.empty()) {
            matrix = saved.back();
            saved.pop_back();
        } else if (token == "cm" && operands.size() >= 6) {
            const double* m = operands.data() + operands.size() - 6;
            // Qt applies the left factor first, so the new matrix acts before the old one. With a
            // shift by 10 in force, doubling takes x = 1 to 2 and then to 12; the other order
            // would give 22.
            matrix = QTransform(m[0], m[1], m[2], m[3], m[4], m[5]) * matrix;
        } else if (token == "Do") {
            page.Images.push_back(matrix.mapRect(QRectF(0, 0, 1, 1)));
        } else if ((token == "m" || token == "l") && operands.size() >= 2) {
            path << matrix.map(QPointF(operands[operands.size() - 2], operands.back()));
        } else if (token == "c" && operands.size() >= 6) {
            for (std::size_t k = operands.size() - 6; k < operands.size(); k += 2)
                path << matrix.map(QPointF(operands[k], operands[k + 1]));
        } else if (token == "re" && operands.size() >= 4) {
            const double* r = operands.data() + operands.size() - 4;
            path << matrix.map(QPolygonF(QRectF(r[0], r[1], r[2], r[3])));
        } else if (PaintsPath(token) || token == "n") {
            // n ends a path without painting it, as after a clip, so its points are dropped.
            if (token != "n" && !path.isEmpty())
                page.Paths.push_back(path.boundingRect());
            path.clear();
        }
        // A token with a leading slash is a name, an operand and not an operator, so the numbers
        // before it are kept.
        if (!token.startsWith('/'))
            operands.clear();
    }
}

} // namespace

QRectF TPdfPage::Ink() const
{
    // Starts null, and uniting with a null QRectF returns the other one, so the origin does not
    // stretch the result.
    QRectF ink;
    for (const std::vector<QRectF>* rects : {&Images, &Paths})
        for (const QRectF& rect : *rects)
            ink |= rect;
    return ink;
}

TPdfPage ReadPdfPage(const QString& path)
{
    TPdfPage page;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return page;
    const QByteArray pdf = file.readAll();
    static const QRegularExpression mediaBox(
        QStringLiteral(R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])"));
    const QRegularExpressionMatch box = mediaBox.match(QString::fromLatin1(pdf));
    if (box.hasMatch())
        page.MediaBox = QRectF(QPointF(box.captured(1).toDouble(), box.captured(2).toDouble()),
                               QPointF(box.captured(3).toDouble(), box.captured(4).toDouble()));
    // Content streams are the compressed ones that are neither images nor fonts.
    for (qsizetype at = pdf.indexOf("stream"); at >= 0; at = pdf.indexOf("stream", at + 6)) {
        if (at >= 3 && pdf.mid(at - 3, 3) == "end")
            continue;
        const qsizetype dictionary = pdf.lastIndexOf("obj", at);
        const QByteArray head = pdf.mid(dictionary, at - dictionary);
        // The data starts after the 6 letters of the keyword and its line end: 7 bytes on for a
        // line feed, 8 for CR LF.
        const qsizetype begin = at + (pdf.mid(at + 6, 2) == "\r\n" ? 8 : 7);
        const qsizetype end = pdf.indexOf("endstream", begin);
        if (dictionary < 0 || end < 0)
            break;
        if (head.contains("/FlateDecode") && !head.contains("/Subtype") && !head.contains("/Length1"))
            CollectDrawing(Inflate(pdf.mid(begin, end - begin)), page);
        // Points at the "stream" inside "endstream". The loop searches on from 6 further, so bytes
        // of the data just passed are not taken for a keyword.
        at = end + 3;
    }
    return page;
}

} // namespace curvex::testing
