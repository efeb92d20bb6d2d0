/*
 * Shows a stored image and reports a left-button release inside its own bounds as clicked;
 * setImage stores the picture and schedules a repaint.
 */
#include "preview/PreviewSurface.h"

#include <QMouseEvent>
#include <QPainter>

PreviewSurface::PreviewSurface(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PaintBox1"));
    // This is allowed because paintEvent fills every exposed pixel, white first and then the
    // image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

void PreviewSurface::setImage(QImage image)
{
    mImage = std::move(image);
    update();
}

void PreviewSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    painter.drawImage(event->rect().topLeft(), mImage, event->rect());
}

void PreviewSurface::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
