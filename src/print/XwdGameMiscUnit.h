#pragma once
// The printing host: prints the open puzzle as an empty grid with its
// numbered clues, and keeps the printer chosen with "P&rinter Setup..." for
// later jobs. Without an installed printer the jobs go to a PDF file in the
// puzzle folder, named after the puzzle.

#include "XwdPrintLayout.h"

#include <QObject>
#include <QString>

#include <memory>

class IPrinterCanvas;
class QPrinter;
class QWidget;
struct TClueEntry;
struct TXwdPuzzle;

class TMiscWin : public QObject {
    Q_OBJECT
public:
    explicit TMiscWin(QObject* parent = nullptr);
    ~TMiscWin() override;

    // The printer the jobs go to.
    QPrinter& Printer();
    // The platform's print dialog on that printer; what it returns is not
    // looked at, the choice stays for later jobs. A PDF is always written to
    // the puzzle folder, whatever file the dialog names.
    void PrinterSetup(QWidget* parent);

    // Prints Puzzle, named by CurrentPuzzleFile, as one job to the printer.
    void PrintPuzzle();
    // The same job on any canvas. A job that fails part-way is abandoned and
    // the error passed on.
    void PrintPuzzle(IPrinterCanvas& canvas, const TXwdPuzzle& puzzle, const QString& fileName);

    // The PDF file the last job to a PDF printer wrote; empty when none.
    QString LastPdfFile() const { return FLastPdfFile; }
    // Test seam: when set, PrintPuzzle() draws here instead of on the printer.
    IPrinterCanvas* CanvasOverride = nullptr;

    // Device pixels per inch of the printed page: the one-pixel lines and
    // offsets of the layout stay visible at this resolution.
    static constexpr int PrintResolution = 300;

private:
    void PrintGrid();
    void PrintAcross();
    void PrintDown();
    void PrintClue(const TClueEntry& entry);
    void PrintClueText(const QString& text);
    // After a whole clue: the next column, or a new page, when this one is full.
    void ApplyColumnRule();
    void StartPage();
    void SetTextFont(bool bold);
    int Width(const QString& text);
    // The file a PDF job writes: the puzzle folder's <Title>.pdf, or with
    // " (2)", " (3)" ... where that exists.
    static QString PdfFileFor(const QString& title);

    std::unique_ptr<QPrinter> FPrinter; // made at first use: it asks for the printers
    QString FLastPdfFile;

    // One job's state.
    IPrinterCanvas* FCanvas = nullptr;
    const TXwdPuzzle* FPuzzle = nullptr;
    QString FTitle;
    TPrintLayout FLayout;
    XwdPrint::TPenPos FPen;
    int FPage = 1;
};

extern TMiscWin* MiscWin;

// path itself when no such file exists, otherwise the first free name with
// " (2)", " (3)" ... before the extension.
QString UnusedFileName(const QString& path);
