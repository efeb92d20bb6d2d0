#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

// Reading back what a print produced: PDF files rasterised by poppler, and the
// files the PDF print queue's backend writes.
namespace PrintedPdf {

struct ToolRun
{
    int exitCode = -1;
    QString output;
};

ToolRun run(const QString &program, const QStringList &arguments);

// poppler-utils are part of what the tests need (scripts/install-deps.sh).
bool popplerInstalled();
inline constexpr const char *PopplerMissing =
    "poppler-utils (pdfinfo, pdftoppm, pdftotext) are missing: run scripts/install-deps.sh";
int pages(const QString &file);
// The text of one page, from 1.
QString pageText(const QString &file, int page);
// The quarter turns clockwise a viewer gives the first page to show it upright
// (0, 90, 180 or 270); -1 when the file cannot be read.
int rotation(const QString &file);
// One page at a resolution, cut to a region of pixels at that resolution.
QImage rasterise(const QString &file, int page, int dpi, const QRect &region);
// Middle of the dark run along a row or a column, in pixels; -1000 when none.
double darkCentre(const QImage &image, bool alongRow, int at);

// Where the PDF queue's backend writes a job of the user running the tests.
QString queueOutputFolder();
// The PDF files of the folder whose names start with the prefix.
QStringList jobFiles(const QString &folder, const QString &prefix);
// Waits for a job file that was not there before and has pages; empty when
// none came within a minute.
QString waitForNewJob(const QString &folder, const QString &prefix, const QStringList &before);

} // namespace PrintedPdf
