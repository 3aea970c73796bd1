#pragma once
// The printer canvas over a QPrinter. The page is drawn into a list of steps
// and handed to the printer only when the job ends whole, so a job that
// fails part-way is dropped before the printer sees any of it.

#include "XwdPrinterCanvas.h"

#include <QFont>
#include <QFontMetrics>

#include <functional>
#include <vector>

class QPainter;
class QPrinter;

class TQtPrinterCanvas : public IPrinterCanvas {
public:
    explicit TQtPrinterCanvas(QPrinter& printer);

    void SetTitle(const QString& title) override;
    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    void Abort() override;

    int PageWidth() const override;
    int PageHeight() const override;
    int ResolutionX() const override;

    void SetFont(const QString& face, int points, int styleBits) override;
    void SetPenWidth(int width) override;
    void SetBrushColor(const QColor& color) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void TextOut(int x, int y, const QString& text) override;
    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;

private:
    using TStep = std::function<void(QPainter&)>;
    void Add(TStep step);
    // The PDF file a failed job leaves behind is removed.
    void DropOutputFile();

    QPrinter& FPrinter;
    QFont FFont;
    QFontMetrics FMetrics;
    std::vector<TStep> FSteps;
    bool FOpen = false;
};
