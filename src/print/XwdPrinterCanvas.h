#pragma once
// What printing needs of a printer: a job with pages, the page's size and
// resolution, and drawing and measuring on the page. Coordinates are device
// pixels, (0, 0) the top-left corner of the printable area; the right and
// bottom of a rectangle are exclusive.

#include "XwdErrors.h"

#include <QColor>
#include <QString>

// A printer that cannot start, continue or finish a job.
class EPrinterError : public EXwdError {
public:
    using EXwdError::EXwdError;
};

class IPrinterCanvas {
public:
    virtual ~IPrinterCanvas() = default;

    // The job's name, set before it starts.
    virtual void SetTitle(const QString& title) = 0;
    // These raise EPrinterError when the printer fails.
    virtual void BeginDoc() = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
    // Abandons a started job: nothing of it is printed or kept.
    virtual void Abort() = 0;

    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
    virtual int ResolutionX() const = 0; // pixels per inch

    // styleBits: 1 bold, 2 italic, 4 underline, 8 strike-out.
    virtual void SetFont(const QString& face, int points, int styleBits) = 0;
    virtual void SetPenWidth(int width) = 0; // the pen is black
    virtual void SetBrushColor(const QColor& color) = 0;
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    // Filled with the brush and outlined with the pen.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    // (x, y) is the top-left corner of the text's cell.
    virtual void TextOut(int x, int y, const QString& text) = 0;
    virtual int TextWidth(const QString& text) = 0;
    virtual int TextHeight(const QString& text) = 0;
};
