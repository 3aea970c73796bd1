/*
 * Checks puzzle records and builds well-formed ones, with one shared rule: the word start at
 * position k in combined clue order owns clue slot k. CheckPuzzle validates size and alphabet
 * first, then answer letters, then each word start's slot, length byte and reverse lookup. Every
 * report goes through a TReport, which caps the lines kept per kind. CheckPuzzleBytes only adds a
 * length check and a copy of the first record. BuildPuzzleRecord writes the slot numbers and texts
 * in the same order that CheckPuzzle expects.
 */
#include "XwdRecordBuild.h"

#include "Cp1252.h"
#include "XwdNumbering.h"
#include "XwdWords.h"

#include <algorithm>
#include <cstring>

namespace {

// Beyond this many reports of one kind a garbage file would only scroll.
constexpr int ReportsPerKind = 10;

// Collects report lines, counting by kind name (compared as strings with strcmp) and keeping only
// the first ReportsPerKind lines of each kind.
class TReport {
public:
    void Add(const char* kind, const QString& message)
    {
        auto it = std::find_if(FKinds.begin(), FKinds.end(),
                               [&](const TKind& k) { return std::strcmp(k.Name, kind) == 0; });
        if (it == FKinds.end()) {
            FKinds.push_back({kind, 0});
            it = FKinds.end() - 1;
        }
        // The count rises even after lines stop being kept: thirteen "letter" reports keep ten
        // lines and make Finish add "... and 3 more like these".
        if (++it->Count <= ReportsPerKind)
            FLines << message;
    }
    QStringList Finish() const
    {
        QStringList out = FLines;
        // The summary lines come after all kept lines, one per overflowing kind, in the order each
        // kind was first reported.
        for (const TKind& k : FKinds)
            if (k.Count > ReportsPerKind)
                out << QStringLiteral("... and %1 more like these").arg(k.Count - ReportsPerKind);
        return out;
    }

private:
    struct TKind {
        const char* Name;
        int Count;
    };
    std::vector<TKind> FKinds;
    QStringList FLines;
};

QString Label(const TClueEntry& e)
{
    return ClueLabel(e.Number, e.Direction);
}

QString Square(int x, int y)
{
    return QStringLiteral("(%1, %2)").arg(x).arg(y);
}

// The letters a solver can type for an alphabet, plus the space that the
// format allows in a letter square.
bool IsAnswerLetter(const TAllowedKeys& keys, int code)
{
    return code == ' ' || (code >= 'A' && code <= 'Z') || (code >= 128 && keys.Contains(code));
}

// Shows the byte as its Windows-1252 character, but a control character or space prints as its
// code alone, since it would be invisible in quotes.
QString DescribeByte(int code)
{
    const char32_t u = Cp1252::ToUnicode(static_cast<unsigned char>(code));
    if (QChar::category(u) == QChar::Other_Control || u == ' ')
        return QStringLiteral("code %1").arg(code);
    return QStringLiteral("'%1' (code %2)").arg(QString::fromUcs4(&u, 1)).arg(code);
}

} // namespace

QString ClueLabel(int number, int direction)
{
    return QString::number(number) + (direction == 1 ? QLatin1Char('A') : QLatin1Char('D'));
}

QStringList CheckPuzzle(const TXwdPuzzle& p)
{
    TReport report;
    const int size = p.Size();
    if (p.GridSize() == 0)
        report.Add("size", QStringLiteral("size is %1; it must be 1..%2").arg(size).arg(XwdMaxSize));
    if (p.Alphabet > 8)
        report.Add("alphabet", QStringLiteral("alphabet code is %1; it must be 0..8").arg(p.Alphabet));
    // A size outside 1..23 ends the check here, because the answer loop and ClueEntries need a
    // usable grid.
    const int n = p.GridSize();
    if (n == 0)
        return report.Finish();

    const TAllowedKeys letters = AllowedKeysFor(p.Alphabet);
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x)
            if (!p.IsBlack(x, y) && !IsAnswerLetter(letters, p.Answer(x, y)))
                report.Add("letter", QStringLiteral("answer at %1 is %2, which alphabet %3 cannot type")
                                         .arg(Square(x, y), DescribeByte(p.Answer(x, y)))
                                         .arg(p.Alphabet));

    const std::vector<TClueEntry> entries = ClueEntries(p, TClueList::Combined);
    if (entries.size() > size_t(XwdClueSlots))
        report.Add("count", QStringLiteral("the grid has %1 clues; a record holds at most %2")
                                .arg(entries.size()).arg(XwdClueSlots));

    // Indexed by slot (index 0 unused), so a slot named by several word starts reports a bad
    // length byte once.
    std::vector<bool> lengthChecked(XwdClueSlots + 1, false);
    for (size_t i = 0; i < entries.size(); ++i) {
        const TClueEntry& e = entries[i];
        const int k = int(i) + 1;
        if (e.Slot == 0)
            report.Add("slot", QStringLiteral("%1 has no clue slot").arg(Label(e)));
        else if (e.Slot > XwdClueSlots)
            report.Add("slot", QStringLiteral("%1 names slot %2; slots go up to %3")
                                   .arg(Label(e)).arg(e.Slot).arg(XwdClueSlots));
        else if (e.Slot != k)
            report.Add("slot", QStringLiteral("%1 has slot %2; in combined clue order it is clue %3")
                                   .arg(Label(e)).arg(e.Slot).arg(k));
        // Word starts with no usable slot were reported above and skip the checks that read a
        // slot.
        if (e.Slot < 1 || e.Slot > XwdClueSlots)
            continue;
        if (!lengthChecked[e.Slot]) {
            lengthChecked[e.Slot] = true;
            const int len = p.ClueLengthByte(e.Slot);
            if (len > XwdMaxClueLength)
                report.Add("length", QStringLiteral("slot %1 (%2) has length byte %3; at most %4")
                                         .arg(e.Slot).arg(Label(e)).arg(len).arg(XwdMaxClueLength));
        }
        // The game goes from a clue to the word the combined list's entry names.
        const std::optional<TWordStart> f = ListEntryStart(p, TClueList::Combined, e.Slot - 1);
        // Runs only when the slot matches its position; then a found square other than this word's
        // own start means another square's ClueRefs also name the slot.
        if (e.Slot == k && f && (f->Square != QPoint(e.X, e.Y) || f->Direction != e.Direction))
            report.Add("stray", QStringLiteral("ClueRefs at %1 also name slot %2, so the game would "
                                               "take %3 to start there")
                                    .arg(Square(f->Square.x(), f->Square.y())).arg(e.Slot).arg(Label(e)));
    }
    return report.Finish();
}

QStringList CheckPuzzleBytes(const QByteArray& bytes)
{
    if (size_t(bytes.size()) < XwdRecordSize)
        return {QStringLiteral("file is %1 bytes; a puzzle record is %2 bytes")
                    .arg(bytes.size()).arg(XwdRecordSize)};
    TXwdPuzzle p;
    // Only the first record's bytes are copied, so the bytes of a longer file are ignored.
    std::memcpy(p.Bytes(), bytes.constData(), XwdRecordSize);
    return CheckPuzzle(p);
}

TXwdPuzzle BuildPuzzleRecord(const TXwdPuzzle& grid, int alphabet,
                             const std::vector<QByteArray>& texts)
{
    TXwdPuzzle p;
    // Zeroing first leaves ClueRefs, Reserved and the unused slots all zero, and only Size,
    // Answers and Entries are copied from grid, so none of grid's clue references carry over.
    p.Clear();
    p.SetSize(grid.Size());
    std::memcpy(p.Answers, grid.Answers, sizeof(p.Answers));
    std::memcpy(p.Entries, grid.Entries, sizeof(p.Entries));
    p.Alphabet = std::uint8_t(alphabet);
    const std::vector<TClueEntry> starts = ClueEntries(p, TClueList::Combined);
    // At most 180 slots are filled, and texts beyond the word starts are ignored; a word start
    // without a text keeps a zero-length slot.
    for (size_t k = 0; k < starts.size() && k < size_t(XwdClueSlots); ++k) {
        const TClueEntry& e = starts[k];
        const auto slot = std::uint16_t(k + 1);
        // A square can start both words: for 1A in slot 1 and 1D in slot 2 at (1,1), the first
        // call sets across 1 and down 0, and the second keeps across 1 and sets down 2.
        if (e.Direction == 1)
            p.SetClueRefs(e.X, e.Y, slot, p.DownRef(e.X, e.Y));
        else
            p.SetClueRefs(e.X, e.Y, p.AcrossRef(e.X, e.Y), slot);
        if (k < texts.size())
            p.SetClueText(slot, texts[k]);
    }
    return p;
}
