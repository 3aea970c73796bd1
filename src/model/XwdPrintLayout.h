#pragma once
// The printed page's arithmetic: square size, columns, fonts, where the next
// clue goes, and how a long clue is broken into lines. Plain functions over
// a text-measuring function, so the printing host only draws what they say.
// All lengths are printer device pixels.

#include <QString>
#include <QStringList>

#include <functional>

// Width (or height) of a text in the font currently set, in device pixels.
using TTextMeasure = std::function<int(const QString&)>;

// Values fixed once per print job.
struct TPrintLayout {
    int PW = 0, PH = 0; // printable page width and height
    int Size = 0;       // grid size
    int S = 0;          // square edge
    int G = 0;          // grid width
    int M = 0;          // left margin, a quarter inch
    int N = 0;          // clue columns
    int CW = 0;         // column width
    int R = 0;          // right edge of the text area
    int B = 0;          // font step added to every text size
    int L = 0;          // line height
    int LPC = 0;        // lines per column
    int GT = 0;         // grid top
    int NW = 0;         // width of the number column ("999")
};

namespace XwdPrint {

inline const char* const SansFace = "Arial";
inline const char* const SerifFace = "Times New Roman";
constexpr int BoldStyle = 1; // font style bits: 1 bold

int Columns(int size);            // 5 from 19 up, else 3
int FontStep(int size);           // 3 for 11..15, 2 for 17, 1 for 19, else 0
int SquareNumberPoints(int size); // square numbers in the grid
inline int HeaderPoints(int size) { return FontStep(size) + 12; }
inline int TextPoints(int size) { return FontStep(size) + 9; } // headings and clues

// S, G, M, N, CW, R and B from the page and the grid size; Size must be >= 1.
TPrintLayout BaseLayout(int size, int pageWidth, int pageHeight, int resolutionX);
// L from the height of "I" in the clue-size sans font.
void SetLineHeight(TPrintLayout& lay, int textHeightOfI);
// LPC and GT, once L is known; pageLength is the "PageLength" setting.
void SetColumnLength(TPrintLayout& lay, int pageLength);

// The header line beside the rule: the title in typographic double quotes.
QString HeaderText(const QString& title);
// Heading of a page after the first, numbered by the page it is on.
QString PageHeading(const QString& title, int page);

// Straight double quotes become left and right quotation marks in turn,
// starting with the left; straight single quotes become apostrophes (U+2019).
QString TypographicQuotes(const QString& text);

// The clue number right-aligned in three characters.
QString ClueNumberText(int number);

// Where the pen goes next.
struct TPenPos {
    int X = 0;
    int Y = 0;
};

enum class TColumnStep { Same, NextColumn, NewPage };

// After a whole clue: when the column is full (LPC x L < Y) the pen moves to
// the top of the next column (level with the grid's top left of it, below the
// grid otherwise) or, past the last column, to a new page, where the caller
// prints the page heading at the returned position and moves down two lines.
TColumnStep NextColumn(const TPrintLayout& lay, TPenPos& pen);
// Before a clue of `lines` lines (at least one) that has clues above it in
// its column: when its last line would start below the column's last line
// (LPC x L), the whole clue moves on as NextColumn does, so that no line of
// it runs past the page's bottom. A clue at the top of a column stays put.
TColumnStep MakeRoom(const TPrintLayout& lay, TPenPos& pen, int lines);
// Before "DOWN": the heading starts the next column (or a new page) when
// fewer than three lines are left, or too few for a blank line, the heading
// and all firstClueLines lines of the first down clue. The caller then
// leaves a blank line unless the pen is at the grid's top.
TColumnStep PlaceDownHeading(const TPrintLayout& lay, TPenPos& pen, int firstClueLines);

// The lines of one clue text printed in the column at pen.X, starting at
// line pen.Y, quotes already converted: one line when it fits, otherwise the
// text wrapped at the width its place allows (narrower beside the grid in
// the 5-column layout). Every line starts at the same indent.
QStringList ClueLines(const TPrintLayout& lay, const TPenPos& pen, const QString& text,
                      const TTextMeasure& width);

// Breaks text into lines narrower than limit: at the last space that leaves
// a line narrower than limit; a line without such a space is cut after its
// shortest beginning wider than limit - W("M") and gets a hyphen. The last
// line may be any width up to limit.
QStringList WrapClueText(const QString& text, int limit, const TTextMeasure& width);

} // namespace XwdPrint
