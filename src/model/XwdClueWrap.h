#pragma once
// How a clue list entry breaks into lines. The list measures an entry once,
// when it is appended, and lays it out again each time it is painted; the
// two use different limits (measuring counts a trailing space and allows
// that space beyond the edge, drawing keeps 4 pixels clear and needs a line
// strictly narrower), so they are two functions. Widths come from a text
// width function so that the rules can be checked without a font.

#include <QString>

#include <functional>

// Width of a text in the list's font, in pixels.
using TTextWidth = std::function<int(const QString&)>;

// The height the list gives an entry when it is appended: nominal + 2 for
// one line, 2 * nominal + 2 for two, 3 * nominal + 2 for three. available is
// the list's width less the vertical scroll bar's.
int MeasureClueEntry(const QString& entry, int available, int nominal, const TTextWidth& width);

// An entry laid out for painting.
struct TClueEntryLines {
    QString Number; // numbered entries: the square number; empty otherwise
    QString Text;   // first line; a numbered entry's starts with its space
    QString Line2;
    QString Line3;
    int Lines = 1;
    // Left edges from the entry's left edge: the number (right-aligned in a
    // column as wide as "999"), the first line and the further lines.
    int NumberLeft = 0;
    int TextLeft = 0;
    int Indent = 0;
};

// Lays out entry for a rectangle rectHeight pixels high: the text is broken
// only when the rectangle is taller than nominal + 2, that is when the entry
// was measured (or last painted) as more than one line. A line that does not
// fit runs on past the edge; nothing goes beyond the third line. available is
// as for MeasureClueEntry; numbered entries are "number text".
TClueEntryLines WrapClueEntry(const QString& entry, bool numbered, int available, int rectHeight,
                              int nominal, const TTextWidth& width);
