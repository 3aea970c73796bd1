#pragma once
// The printing host: prints the open puzzle as an empty grid with its
// numbered clues, and keeps the printer chosen with "P&rinter Setup..." for
// later jobs. Without an installed printer the jobs go to a PDF file in the
// puzzle folder, named after the puzzle, or to the file the player named in
// Printer Setup; an existing file is never overwritten.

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
    // The platform's print dialog on that printer; the choice stays for
    // later jobs. Its file box offers the file the next PDF job writes; a
    // different file accepted there becomes the player's choice for later
    // PDF jobs, until another is chosen or a real printer is.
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
    // Draws the text's lines from the pen down, leaving the pen on the last.
    void PrintClueText(const QString& text);
    // The entry's text with typographic quotes.
    static QString PrintedText(const TClueEntry& entry);
    // The lines of a clue text printed with the pen at `at`, and how many
    // lines the clue takes there.
    QStringList ClueTextLines(const QString& text, const XwdPrint::TPenPos& at);
    int LineCount(const QString& text, const XwdPrint::TPenPos& at);
    // Follows a step of the column rules: a new page gets its heading.
    void MoveOn(XwdPrint::TColumnStep step);
    void StartPage();
    void SetTextFont(bool bold);
    int Width(const QString& text);
    // The file a PDF job writes: the puzzle folder's <Title>.pdf, or with
    // " (2)", " (3)" ... where that exists.
    static QString PdfFileFor(const QString& title);
    // The file the next PDF job writes: the player's chosen file, or with
    // " (2)", " (3)" ... where that exists; PdfFileFor(title) when none.
    QString NextPdfFile(const QString& title) const;

    std::unique_ptr<QPrinter> FPrinter; // made at first use: it asks for the printers
    QString FLastPdfFile;
    QString FChosenPdf; // the file named in Printer Setup; empty: the puzzle folder

    // One job's state.
    IPrinterCanvas* FCanvas = nullptr;
    const TXwdPuzzle* FPuzzle = nullptr;
    QString FTitle;
    TPrintLayout FLayout;
    XwdPrint::TPenPos FPen;
    bool FColumnEmpty = true; // no clue printed yet in the pen's column
    int FPage = 1;
};

extern TMiscWin* MiscWin;

// path itself when no such file exists, otherwise the first free name with
// " (2)", " (3)" ... before the extension.
QString UnusedFileName(const QString& path);
