/*
 * Maps the Japanese style names, and the English ones too for brushes, onto pen, brush and
 * decoration kinds by a linear search of small static tables. Matching is exact. A name that is
 * not listed, the empty name included, falls back to Solid or to a plain decoration.
 */
#include "render/CanvasStyles.h"

PenKind penKindFromName(const QString &name)
{
    static const struct
    {
        const char16_t *name;
        PenKind kind;
    } table[] = {
        {u"実線", PenKind::Solid},
        {u"破線", PenKind::Dash},
        {u"点線", PenKind::Dot},
        {u"一点鎖線", PenKind::DashDot},
        {u"二点鎖線", PenKind::DashDotDot},
        {u"立体線", PenKind::InsideFrame},
    };
    for (const auto &entry : table)
        if (name == QStringView(entry.name))
            return entry.kind;
    // An unknown pen name draws a solid line.
    return PenKind::Solid;
}

BrushKind brushKindFromName(const QString &name)
{
    static const struct
    {
        const char16_t *english;
        const char16_t *japanese;
        BrushKind kind;
    } table[] = {
        {u"SolidBrush", u"塗潰", BrushKind::Solid},
        {u"ClearBrush", u"枠", BrushKind::Clear},
        {u"HorizontalBrush", u"水平", BrushKind::Horizontal},
        {u"VerticalBrush", u"垂直", BrushKind::Vertical},
        {u"FDiagonalBrush", u"右斜線", BrushKind::RisingDiagonal},
        {u"BDiagonalBrush", u"左斜線", BrushKind::FallingDiagonal},
        {u"CrossBrush", u"垂直十字", BrushKind::Cross},
        {u"DiagCrossBrush", u"斜十字", BrushKind::DiagonalCross},
    };
    for (const auto &entry : table)
        if (name == QStringView(entry.english) || name == QStringView(entry.japanese))
            return entry.kind;
    return BrushKind::Solid;
}

FontDecoration decorationFromName(const QString &name)
{
    if (name == u"太字")
        return {true, false};
    if (name == u"斜体")
        return {false, true};
    if (name == u"太字斜体")
        return {true, true};
    // An unknown name gives neither bold nor italic.
    return {};
}
