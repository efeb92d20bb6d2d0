#pragma once

#include <QString>

// The pen, brush and font decoration names a style item may carry, and the
// kinds they stand for. An unknown name takes the first entry of its table.
enum class PenKind
{
    Solid,
    Dash,
    Dot,
    DashDot,
    DashDotDot,
    InsideFrame
};
enum class BrushKind
{
    Solid,
    Clear,
    Horizontal,
    Vertical,
    RisingDiagonal,
    FallingDiagonal,
    Cross,
    DiagonalCross
};

struct FontDecoration
{
    bool bold = false;
    bool italic = false;
};

PenKind penKindFromName(const QString &name);
// Both the English and the Japanese name of each brush are accepted.
BrushKind brushKindFromName(const QString &name);
FontDecoration decorationFromName(const QString &name);

inline bool isHatch(BrushKind kind)
{
    return kind != BrushKind::Solid && kind != BrushKind::Clear;
}
inline bool isBroken(PenKind kind)
{
    return kind != PenKind::Solid && kind != PenKind::InsideFrame;
}
