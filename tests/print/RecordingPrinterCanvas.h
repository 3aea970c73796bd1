#pragma once
// A printer canvas that prints nothing and keeps every call.
//
// Text is measured by a fixed rule: every character is as wide as the font's
// size in points, and the text cell is twice that size high. So a 12-point
// "ACROSS" is 72 wide and 24 high, whatever the face. UseRealMetrics() makes
// both, and the page, what a 300-dpi PDF printer measures.

#include "XwdPrinterCanvas.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

class RecordingPrinterCanvas : public IPrinterCanvas {
public:
    struct TText {
        int X, Y;
        QString Text;
        QString Face;
        int Points;
        int Style;
        int Page;
    };
    struct TRect {
        int Left, Top, Right, Bottom;
        QColor Brush;
        int PenWidth;
        int Page;
    };
    struct TLine {
        int X1, Y1, X2, Y2;
        int PenWidth;
        int Page;
    };

    // The page: A4 at 300 pixels per inch, less the margins a printer keeps.
    int Width = 2400;
    int Height = 3400;
    int Resolution = 300;
    // Per point of font size: each character's width, the text cell's height.
    double CharWidthPerPoint = 1;
    double CellHeightPerPoint = 2;
    // A4 at 300 dpi less Qt's default margins; text cells as tall as the
    // fonts' (12 points: 56 pixels), characters as wide as an average
    // serif letter.
    void UseRealMetrics()
    {
        Width = 2395;
        Height = 3424;
        CharWidthPerPoint = 1.5;
        CellHeightPerPoint = 14.0 / 3;
    }
    int CellHeight(int points) const { return int(CellHeightPerPoint * points + 0.5); }

    // Makes NewPage fail, as a printer that stops in the middle of a job.
    bool FailNewPage = false;

    QString Title;
    bool Begun = false;
    bool Ended = false;
    bool Aborted = false;
    int Pages = 0;
    std::vector<TText> Texts;
    std::vector<TRect> Rects;
    std::vector<TLine> Lines;
    QStringList Calls; // the job steps, in order

    void SetTitle(const QString& title) override { Title = title; }
    void BeginDoc() override
    {
        Calls << QStringLiteral("BeginDoc");
        Begun = true;
        Pages = 1;
    }
    void NewPage() override
    {
        Calls << QStringLiteral("NewPage");
        if (FailNewPage)
            throw EPrinterError(QStringLiteral("The printer stopped."));
        ++Pages;
    }
    void EndDoc() override
    {
        Calls << QStringLiteral("EndDoc");
        Ended = true;
    }
    void Abort() override
    {
        Calls << QStringLiteral("Abort");
        Aborted = true;
    }

    int PageWidth() const override { return Width; }
    int PageHeight() const override { return Height; }
    int ResolutionX() const override { return Resolution; }

    void SetFont(const QString& face, int points, int styleBits) override
    {
        FFace = face;
        FPoints = points;
        FStyle = styleBits;
    }
    void SetPenWidth(int width) override { FPenWidth = width; }
    void SetBrushColor(const QColor& color) override { FBrush = color; }
    void Line(int x1, int y1, int x2, int y2) override
    {
        Lines.push_back({x1, y1, x2, y2, FPenWidth, Pages});
    }
    void Rectangle(int left, int top, int right, int bottom) override
    {
        Rects.push_back({left, top, right, bottom, FBrush, FPenWidth, Pages});
    }
    void TextOut(int x, int y, const QString& text) override
    {
        Texts.push_back({x, y, text, FFace, FPoints, FStyle, Pages});
    }
    int TextWidth(const QString& text) override { return int(CharWidthPerPoint * FPoints * text.size() + 0.5); }
    int TextHeight(const QString&) override { return CellHeight(FPoints); }

    // The first text drawn that equals text; nullptr when none.
    const TText* Find(const QString& text) const
    {
        for (const TText& t : Texts)
            if (t.Text == text)
                return &t;
        return nullptr;
    }

private:
    QString FFace;
    int FPoints = 10;
    int FStyle = 0;
    int FPenWidth = 1;
    QColor FBrush = Qt::white;
};
