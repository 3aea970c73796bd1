/*
 * Records every drawing call as a step while a job is open and replays the whole list on a
 * QPainter over the printer only when EndDoc runs. BeginDoc opens the list, Add drops steps while
 * no job is open, page breaks are recorded as steps too, and Abort discards everything. Font
 * metrics are taken against the printer at once, so text can be measured before anything is
 * painted. A failure during EndDoc removes any partial PDF file and raises EPrinterError.
 */
#include "XwdQtPrinterCanvas.h"

#include "XwdGameProcsUnit.h"

#include <QFile>
#include <QPainter>
#include <QPen>
#include <QPrinter>

TQtPrinterCanvas::TQtPrinterCanvas(QPrinter& printer)
    : FPrinter(printer), FMetrics(FFont, &printer)
{
}

void TQtPrinterCanvas::SetTitle(const QString& title)
{
    FPrinter.setDocName(title);
}

void TQtPrinterCanvas::BeginDoc()
{
    // A second BeginDoc is refused rather than discarding the steps already recorded.
    if (FOpen)
        throw EPrinterError(QStringLiteral("Printing in progress"));
    FSteps.clear();
    FOpen = true;
}

void TQtPrinterCanvas::NewPage()
{
    // The page break runs in order during replay; a failing newPage throws inside EndDoc, which
    // then abandons the job.
    Add([this](QPainter&) {
        if (!FPrinter.newPage())
            throw EPrinterError(QStringLiteral("The printer stopped in the middle of the job."));
    });
}

void TQtPrinterCanvas::EndDoc()
{
    if (!FOpen)
        return;
    FOpen = false;
    const bool toFile = FPrinter.outputFormat() == QPrinter::PdfFormat;
    QPainter painter;
    // The printer, or its PDF file, is first touched here, at the end of the job.
    if (!painter.begin(&FPrinter)) {
        FSteps.clear();
        throw EPrinterError(toFile ? QStringLiteral("Cannot write the file %1.").arg(FPrinter.outputFileName())
                                   : QStringLiteral("The printer %1 cannot print.").arg(FPrinter.printerName()));
    }
    try {
        for (const TStep& step : FSteps)
            step(painter);
    } catch (...) {
        FSteps.clear();
        FPrinter.abort();
        painter.end();
        DropOutputFile();
        throw;
    }
    FSteps.clear();
    if (!painter.end() || FPrinter.printerState() == QPrinter::Error) {
        DropOutputFile();
        throw EPrinterError(QStringLiteral("The printer could not finish the job."));
    }
}

void TQtPrinterCanvas::Abort()
{
    // Nothing has reached the printer yet.
    FSteps.clear();
    // Later drawing calls are dropped by Add, and a new BeginDoc is accepted.
    FOpen = false;
}

void TQtPrinterCanvas::DropOutputFile()
{
    if (FPrinter.outputFormat() == QPrinter::PdfFormat && !FPrinter.outputFileName().isEmpty())
        QFile::remove(FPrinter.outputFileName());
}

int TQtPrinterCanvas::PageWidth() const
{
    return FPrinter.width();
}

int TQtPrinterCanvas::PageHeight() const
{
    return FPrinter.height();
}

int TQtPrinterCanvas::ResolutionX() const
{
    return FPrinter.logicalDpiX();
}

void TQtPrinterCanvas::Add(TStep step)
{
    if (FOpen)
        FSteps.push_back(std::move(step));
}

void TQtPrinterCanvas::SetFont(const QString& face, int points, int styleBits)
{
    FFont = QFont(face);
    FFont.setPointSize(points);
    ApplyStyleBits(FFont, styleBits);
    // Recomputed now so TextWidth and TextHeight answer for the new font before replay; the step
    // holds its own copy of the font.
    FMetrics = QFontMetrics(FFont, &FPrinter);
    Add([font = FFont](QPainter& p) { p.setFont(font); });
}

void TQtPrinterCanvas::SetPenWidth(int width)
{
    Add([width](QPainter& p) { p.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)); });
}

void TQtPrinterCanvas::SetBrushColor(const QColor& color)
{
    Add([color](QPainter& p) { p.setBrush(color); });
}

void TQtPrinterCanvas::Line(int x1, int y1, int x2, int y2)
{
    Add([=](QPainter& p) { p.drawLine(x1, y1, x2, y2); });
}

void TQtPrinterCanvas::Rectangle(int left, int top, int right, int bottom)
{
    // A painter's rectangle covers one pixel more than its size each way.
    Add([=](QPainter& p) { p.drawRect(left, top, right - left - 1, bottom - top - 1); });
}

void TQtPrinterCanvas::TextOut(int x, int y, const QString& text)
{
    // drawText takes y as the baseline, so the ascent of the current font is added now: y 100 with
    // ascent 40 draws at 140.
    const int baseline = y + FMetrics.ascent();
    Add([=](QPainter& p) { p.drawText(x, baseline, text); });
}

int TQtPrinterCanvas::TextWidth(const QString& text)
{
    return FMetrics.horizontalAdvance(text);
}

int TQtPrinterCanvas::TextHeight(const QString&)
{
    // The height of the font's text cell, whatever the text.
    return FMetrics.height();
}
