/*
 * Reads and writes the window placement as XML: a root element named by the caller, a "Form"
 * section, and one "Form" child per value keyed by its Name attribute. read keeps the struct's
 * defaults for anything it cannot find. reachable then adjusts a loaded placement for the current
 * screens in two steps. First the window is moved only as far as needed to put a grip of its title
 * bar on some screen. Then, if it is larger than the screen showing most of it, it is shrunk and
 * placed wholly on that screen.
 */
#include "app/WindowPlacement.h"

#include "text/NumberText.h"
#include "text/TextFile.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

const QString Section = QStringLiteral("Form");

// The values of the first "Form" section below the root, by their Name
// attribute; the first element of a name wins.
QHash<QString, QString> readValues(QFile &file)
{
    QHash<QString, QString> values;
    QXmlStreamReader xml(&file);
    // The first call enters the root, whatever its name; the second enters the root's first child.
    // A root with no children gives no values.
    if (!xml.readNextStartElement() || !xml.readNextStartElement())
        return {};
    // Sections before "Form" are skipped whole. Running out of siblings without finding "Form"
    // gives no values.
    while (xml.name() != Section) {
        xml.skipCurrentElement();
        if (!xml.readNextStartElement())
            return {};
    }
    // Every child of the section counts, whatever its element name. A child without a Name
    // attribute is stored under the empty name.
    while (xml.readNextStartElement()) {
        const QString name = xml.attributes().value(QStringLiteral("Name")).toString();
        const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
        // Any XML error discards everything read so far. A truncated file then gives all the
        // defaults rather than a mix of read and default values.
        if (xml.hasError())
            return {};
        if (!values.contains(name))
            values.insert(name, text);
    }
    if (xml.hasError())
        return {};
    return values;
}

} // namespace

WindowPlacement WindowPlacement::read(const QString &path)
{
    WindowPlacement placement;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return placement;
    const QHash<QString, QString> values = readValues(file);
    // The member's current default is passed as the fallback, so each value that is missing or
    // does not convert keeps its default separately.
    const auto take = [&values](const char *key, int fallback) {
        return strToIntDef(values.value(QString::fromLatin1(key)), fallback);
    };
    placement.width = take("Width", placement.width);
    placement.height = take("Height", placement.height);
    // The lookups are case-sensitive. "LEFT" and "TOP" must stay upper-case, matching write, while
    // "Width" and "Height" are mixed-case.
    placement.left = take("LEFT", placement.left);
    placement.top = take("TOP", placement.top);
    return placement;
}

bool WindowPlacement::write(const QString &path, const QString &rootName) const
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(rootName);
    xml.writeStartElement(Section);
    // The write order differs from the read order; this does not matter, because read looks values
    // up by name.
    const std::pair<const char *, int> entries[] = {
        {"Width", width}, {"Height", height}, {"TOP", top}, {"LEFT", left}};
    for (const auto &[key, value] : entries) {
        // Each value element is also named "Form", the same as its section.
        xml.writeStartElement(Section);
        xml.writeAttribute(QStringLiteral("Name"), QString::fromLatin1(key));
        xml.writeCharacters(QString::number(value));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // The file is written only when the in-memory document was built without a writer error.
    return !xml.hasError() && TextFile::writeWhole(path, bytes);
}

namespace {

// The screen that shows most of the window, the primary one when none does.
QRect screenShowing(const WindowPlacement &placement, const QList<QRect> &screens)
{
    // The area is computed in qint64 so that a very large window cannot overflow int.
    const QRect window(placement.left, placement.top, placement.width, placement.height);
    const auto shown = [&](const QRect &screen) {
        const QRect part = screen.intersected(window);
        return qint64(part.width()) * part.height();
    };
    // max_element returns the first of equal maxima. When no screen overlaps the window (every
    // area 0), the first screen, the primary, is chosen. The screen list must not be empty;
    // reachable checks this.
    return *std::max_element(screens.begin(), screens.end(),
                             [&](const QRect &a, const QRect &b) { return shown(a) < shown(b); });
}

WindowPlacement titleBarReachable(const WindowPlacement &placement, const QList<QRect> &screens,
                                  int titleBarHeight)
{
    const auto [width, height, left, top] = placement;
    const QRect titleBar(left, top, width, titleBarHeight);
    const auto grips = [&](const QRect &screen) {
        const QRect onScreen = screen.intersected(titleBar);
        // For example, with a 30-pixel title bar at top -10 on a screen starting at 0, the overlap
        // is only 20 pixels high, so that screen gives no grip.
        return onScreen.height() == titleBarHeight &&
               onScreen.width() >= WindowPlacement::MinTitleGrip;
    };
    if (std::any_of(screens.begin(), screens.end(), grips))
        return placement;

    const QRect target = screenShowing(placement, screens);
    WindowPlacement moved = placement;
    // Top is clamped so the whole title bar fits on the screen. For a screen from 0 to 1079 with a
    // 30-pixel bar, top -10 becomes 0 and top 1070 becomes 1050. The max keeps the lower bound no
    // higher than the upper bound on a screen shorter than the bar.
    moved.top =
        std::clamp(top, target.top(), std::max(target.top(), target.bottom() + 1 - titleBarHeight));
    // This is the left edge at which exactly MinTitleGrip pixels of the bar remain on the screen's
    // right side.
    const int rightmost =
        std::max(target.left(), target.right() + 1 - WindowPlacement::MinTitleGrip);
    // The lower bound leaves MinTitleGrip pixels showing at the left. On a screen from 0 to 1919,
    // a 1350-wide window may sit anywhere from -1302 to 1872, so left -2000 becomes -1302. The min
    // keeps the bounds ordered for a window narrower than the grip.
    moved.left =
        std::clamp(left, std::min(target.left() + WindowPlacement::MinTitleGrip - width, rightmost),
                   rightmost);
    return moved;
}

WindowPlacement fittedInto(const WindowPlacement &placement, const QRect &screen)
{
    // A window that fits is returned as it is, even if partly off-screen; only the title-bar step
    // governs that case.
    if (placement.width <= screen.width() && placement.height <= screen.height())
        return placement;
    WindowPlacement fitted = placement;
    fitted.width = std::min(placement.width, screen.width());
    fitted.height = std::min(placement.height, screen.height());
    // Once either side is too large, both axes are clamped onto the screen; the clamp is valid
    // because the new size is no larger than the screen. For a 1366-wide screen at 0, a 1920-wide
    // window at left 200 becomes 1366 wide at left 0.
    fitted.left = std::clamp(placement.left, screen.left(), screen.right() + 1 - fitted.width);
    fitted.top = std::clamp(placement.top, screen.top(), screen.bottom() + 1 - fitted.height);
    return fitted;
}

} // namespace

WindowPlacement WindowPlacement::reachable(const QList<QRect> &screens, int titleBarHeight) const
{
    // This check also protects screenShowing, which dereferences max_element.
    if (screens.isEmpty())
        return *this;
    const WindowPlacement moved = titleBarReachable(*this, screens, titleBarHeight);
    // The screen is chosen again after the move, because moving the title bar can change which
    // screen shows most of the window.
    return fittedInto(moved, screenShowing(moved, screens));
}
