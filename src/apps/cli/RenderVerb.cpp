/*
 * Implements the "render" command-line verb, which draws a style file onto a PNG picture or a
 * one-page PDF. parse turns the arguments into a RenderRequest and throws RenderFailure on any bad
 * value. render then opens the style through a Session to get its lines, sizes the target device
 * from the page in millimetres and the dpi, and hands it to draw, which fills RenderOptions and
 * runs StyleRenderer. The output is built in memory and written with TextFile::writeWhole only
 * after drawing finishes. runRender turns every failure into a message on stderr and exit code 1.
 */
#include "CliVerb.h"

#include "app/AppFolders.h"
#include "app/Edition.h"
#include "app/ScriptedDialogs.h"
#include "app/Session.h"
#include "render/RenderCanvas.h"
#include "render/RenderOptions.h"
#include "render/StyleRenderer.h"
#include "style/StyleDocument.h"
#include "text/TextFile.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextStream>

#include <exception>

namespace {

const char *const Usage = "render STYLE.sle OUT.png|OUT.pdf --dpi N [--print | --preview] "
                          "[--zoom P] [--offset X,Y] [--page WxH]";

// Defaults are an A4 page of 210 by 297 mm, zoom 110 and no offset; dpi starts at 0, but parse
// always replaces it with a value from 1 to 4800 or fails.
struct RenderRequest
{
    QString style;
    QString out;
    int dpi = 0;
    bool printing = false;
    int zoom = 110;
    // Stays empty unless --offset is given, and only then does draw set the form offsets.
    std::optional<std::pair<Fixed4, Fixed4>> offset;
    Fixed4 pageWidthMm = Fixed4::fromInt(210);
    Fixed4 pageHeightMm = Fixed4::fromInt(297);
};

// A separate type lets runRender add the usage line for argument and file errors but not for other
// exceptions.
class RenderFailure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const QString &text)
{
    throw RenderFailure(text.toStdString());
}

// separator is a regular expression, so "[xX]" accepts both "210x297" and "210X297"; any text that
// does not split into exactly two parts fails, while the parts themselves go to Fixed4::parse
// unchecked here.
std::pair<Fixed4, Fixed4> parsePair(const QString &text, const QString &separator, const char *what)
{
    const QStringList parts = text.split(QRegularExpression(separator));
    if (parts.size() != 2)
        fail(QStringLiteral("%1 must be two numbers, not '%2'").arg(QLatin1String(what), text));
    return {Fixed4::parse(parts[0]), Fixed4::parse(parts[1])};
}

RenderRequest parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption dpi(QStringLiteral("dpi"), {}, QStringLiteral("N"));
    const QCommandLineOption print(QStringLiteral("print"));
    const QCommandLineOption preview(QStringLiteral("preview"));
    const QCommandLineOption zoom(QStringLiteral("zoom"), {}, QStringLiteral("P"),
                                  QStringLiteral("110"));
    const QCommandLineOption offset(QStringLiteral("offset"), {}, QStringLiteral("X,Y"));
    const QCommandLineOption page(QStringLiteral("page"), {}, QStringLiteral("WxH"));
    parser.addOptions({dpi, print, preview, zoom, offset, page});
    // QCommandLineParser treats the first element as the program name and skips it, so "render" is
    // put in front of the verb's own arguments.
    if (!parser.parse(QStringList{QStringLiteral("render")} + arguments))
        fail(parser.errorText());
    if (parser.positionalArguments().size() != 2)
        fail(QStringLiteral("give the style file and the output file"));
    if (parser.isSet(print) && parser.isSet(preview))
        fail(QStringLiteral("--print and --preview exclude each other"));

    RenderRequest request;
    request.style = parser.positionalArguments()[0];
    request.out = parser.positionalArguments()[1];
    bool ok = false;
    // --dpi has no default, so when it is missing the value is empty, toInt fails and the request
    // is rejected; --dpi is in effect required.
    request.dpi = parser.value(dpi).toInt(&ok);
    if (!ok || request.dpi < 1 || request.dpi > 4800)
        fail(QStringLiteral("--dpi must be a whole number from 1 to 4800"));
    request.zoom = parser.value(zoom).toInt(&ok);
    if (!ok || request.zoom < 5 || request.zoom > 200)
        fail(QStringLiteral("--zoom must be a whole number from 5 to 200"));
    request.printing = parser.isSet(print);
    if (parser.isSet(offset))
        request.offset = parsePair(parser.value(offset), QStringLiteral(","), "--offset");
    if (parser.isSet(page)) {
        const auto [w, h] = parsePair(parser.value(page), QStringLiteral("[xX]"), "--page");
        // Zero or negative sizes are refused; exactly 2000 mm is still allowed.
        if (w <= Fixed4() || h <= Fixed4() || w > Fixed4::fromInt(2000) ||
            h > Fixed4::fromInt(2000))
            fail(QStringLiteral("--page must be between 0 and 2000 mm on each side"));
        request.pageWidthMm = w;
        request.pageHeightMm = h;
    }
    // The suffix is compared in lower case, so "OUT.PNG" is accepted; render also matches ".pdf"
    // without regard to case.
    const QString suffix = QFileInfo(request.out).suffix().toLower();
    if (suffix != QStringLiteral("png") && suffix != QStringLiteral("pdf"))
        fail(QStringLiteral("the output file must end in .png or .pdf"));
    return request;
}

// Opens the style the way the program does, without a work folder to restore from.
QStringList openStyle(const QString &path)
{
    if (!QFileInfo(path).isFile())
        fail(QStringLiteral("no style file at %1").arg(path));
    ScriptedDialogs dialogs;
    AppFolders folders;
    folders.work = QFileInfo(path).absolutePath();
    Session session(Editions::byCode(40), folders, dialogs);
    StyleDocument style(session);
    // ScriptedDialogs collects what would have been shown to the user, and those texts, one per
    // line, become the error message.
    if (!style.open(QFileInfo(path).absoluteFilePath()))
        fail(dialogs.shownTexts().join(u'\n'));
    // The lines are taken from the session after StyleDocument::open has run on it.
    return session.styleLines;
}

// raw() counts ten-thousandths of a millimetre (render divides it by 10000.0 for the PDF page),
// and an inch is 254000 of them; 210 mm at 300 dpi gives 2100000 * 300 / 254000 = 2480.3, so about
// 2480 pixels.
int pixels(Fixed4 millimetres, int dpi)
{
    return int(mulDiv(millimetres.raw(), dpi, 254000));
}

void draw(QPaintDevice &device, const RenderRequest &request, const QStringList &lines)
{
    RenderOptions options;
    options.styleLines = lines;
    options.zoom = request.zoom;
    options.styleFolder = QFileInfo(request.style).absolutePath();
    if (request.offset) {
        options.formOffsetX = request.offset->first;
        options.formOffsetY = request.offset->second;
        options.formOffsetOnPreview = true;
    }
    // A print pass takes pen widths from the preview at its zoom on a 96-dpi
    // screen, as the program does; a preview pass is that preview.
    options.previewResolutionX = request.printing ? 96 * request.zoom / 100 : request.dpi;

    // The painter ends when draw returns, which finishes the PDF page or image before render
    // writes the bytes.
    QPainter painter(&device);
    RenderCanvas canvas;
    StyleRenderer renderer;
    const Fixed4 resolution = Fixed4::fromInt(request.dpi);
    renderer.drawStyle(canvas, painter, request.printing, resolution, resolution, options);
}

void writeOut(const QString &path, const QByteArray &bytes)
{
    QString error;
    if (!TextFile::writeWhole(path, bytes, &error))
        fail(QStringLiteral("could not write %1: %2").arg(path, error));
}

void render(const RenderRequest &request)
{
    const QStringList lines = openStyle(request.style);
    // The PDF goes into an in-memory buffer, so no file is written if drawing throws.
    if (request.out.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(request.dpi);
        // Dividing raw by 10000.0 turns the page size into millimetres; the default width 2100000
        // becomes 210.0.
        pdf.setPageSize(QPageSize(
            QSizeF(request.pageWidthMm.raw() / 10000.0, request.pageHeightMm.raw() / 10000.0),
            QPageSize::Millimeter));
        // Zero margins make the drawing origin the corner of the page.
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        draw(pdf, request, lines);
        writeOut(request.out, bytes);
        return;
    }
    // At 300 dpi the default A4 page becomes roughly 2480 by 3508 pixels.
    QImage image(pixels(request.pageWidthMm, request.dpi),
                 pixels(request.pageHeightMm, request.dpi), QImage::Format_RGB32);
    // QImage is null when it cannot allocate the pixels, for example for a very large page at a
    // high dpi.
    if (image.isNull())
        fail(QStringLiteral("the page is too large for a picture at %1 dpi").arg(request.dpi));
    image.fill(Qt::white);
    // Dots per metre are dpi * 10000 / 254, so 300 dpi gives about 11811; the PNG carries this
    // resolution.
    image.setDotsPerMeterX(mulDiv(request.dpi, 10000, 254));
    image.setDotsPerMeterY(image.dotsPerMeterX());
    draw(image, request, lines);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The PDF case has already returned, so the suffix names the PNG format here.
    if (!image.save(&buffer, QFileInfo(request.out).suffix().toLatin1().constData()))
        fail(QStringLiteral("could not write %1").arg(request.out));
    writeOut(request.out, bytes);
}

int runRender(const QStringList &arguments)
{
    QTextStream err(stderr);
    try {
        render(parse(arguments));
        return 0;
    } catch (const RenderFailure &failure) {
        // Only RenderFailure adds the usage line; any other exception prints just its message.
        err << "orvanel-cli render: " << failure.what() << "\nusage: orvanel-cli " << Usage << '\n';
    } catch (const std::exception &error) {
        err << "orvanel-cli render: " << QString::fromStdString(error.what()) << '\n';
    }
    return 1;
}

} // namespace

ORVANEL_CLI_VERB(render, "render", Usage, runRender)
