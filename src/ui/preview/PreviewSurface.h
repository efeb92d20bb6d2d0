#pragma once

#include <QImage>
#include <QWidget>

// The printable area on screen (PaintBox1). It only shows the picture the
// preview last drew, so repaints, scrolling and exposure never draw again.
class PreviewSurface : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewSurface(QWidget *parent = nullptr);

    void setImage(QImage image);
    const QImage &image() const { return mImage; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage mImage;
};
