// ipuz: a JSON object (older files wrap it as "ipuz(...)") with the grid as
// "puzzle" (numbers, blocks, null for no square), "solution", "saved" and
// the clues by direction.

#include "XwdImport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// The cell value inside an object cell ({"cell": ..., "style": ...}) or
// {"value": ...}), or the plain value.
QJsonValue Inner(const QJsonValue& v, const char* key)
{
    // Objects yield the value under key, else under "value"; one with neither yields null, which
    // the caller still treats as an open square because it tests for the key itself.
    if (v.isObject()) {
        const QJsonObject o = v.toObject();
        if (o.contains(QLatin1String(key)))
            return o.value(QLatin1String(key));
        if (o.contains(QLatin1String("value")))
            return o.value(QLatin1String("value"));
        return QJsonValue();
    }
    return v;
}

// Numbers go through QString::number, so 5 gives "5"; null, booleans, arrays and objects give an
// empty string.
QString AsText(const QJsonValue& v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toDouble());
    return QString();
}

// A clue number given as 5 or "5"; 0 when it is neither.
int AsNumber(const QJsonValue& v)
{
    // Only whole values from 1 to 9999 count: 12 gives 12, while 12.5, 0 and 10000 give 0.
    if (v.isDouble()) {
        const double d = v.toDouble();
        return d >= 1 && d <= 9999 && d == int(d) ? int(d) : 0;
    }
    // A non-string converts to an empty string, which fails toInt and gives 0.
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    return ok && n >= 1 && n <= 9999 ? n : 0;
}

// Clue texts may hold a little HTML; the game shows plain text.
QString PlainText(QString s)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression entity(QStringLiteral("&(#x[0-9a-fA-F]{1,6}|#[0-9]{1,7}|[a-zA-Z]{2,6});"));
    // Tags are removed before entities are decoded, so an escaped "&lt;b&gt;" survives as the text
    // "<b>".
    s.remove(tag);
    QString out;
    qsizetype last = 0;
    auto it = entity.globalMatch(s);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += s.mid(last, m.capturedStart() - last);
        const QString name = m.captured(1);
        char32_t c = 0;
        // Numeric references are code points: "&#x41;" and "&#65;" give the same character, and a
        // failed toUInt leaves 0.
        if (name.startsWith(QLatin1String("#x")))
            c = char32_t(name.mid(2).toUInt(nullptr, 16));
        else if (name.startsWith(QLatin1Char('#')))
            c = char32_t(name.mid(1).toUInt());
        else {
            static const QHash<QString, char32_t> names = {
                {QStringLiteral("amp"), U'&'},   {QStringLiteral("lt"), U'<'},
                {QStringLiteral("gt"), U'>'},    {QStringLiteral("quot"), U'"'},
                {QStringLiteral("apos"), U'\''}, {QStringLiteral("nbsp"), U' '}};
            c = names.value(name, 0);
        }
        // Zero, values past U+10FFFF, surrogates and names outside the table keep the entity
        // verbatim, so "&eacute;" stays as typed.
        if (c > 0 && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF))
            out += QString::fromUcs4(&c, 1);
        else
            out += m.captured(0);
        last = m.capturedEnd();
    }
    return out + s.mid(last);
}

bool Fail(QString& refusal, const QString& why)
{
    refusal = why;
    return false;
}

} // namespace

bool ReadIpuzSource(const QByteArray& bytes, TImportedPuzzle& out, QString& refusal)
{
    QByteArray json = bytes.trimmed();
    if (json.startsWith("\xEF\xBB\xBF"))
        json = json.mid(3).trimmed();
    // The trailing ";" is chopped before the ")", so "ipuz({...});" leaves just the object.
    if (json.startsWith("ipuz(")) {
        json = json.mid(5).trimmed();
        if (json.endsWith(';'))
            json.chop(1);
        json = json.trimmed();
        if (json.endsWith(')'))
            json.chop(1);
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    // The reported offset counts from the unwrapped, trimmed text, not from the start of the file.
    if (doc.isNull())
        return Fail(refusal, QStringLiteral("it is not valid JSON: %1 at byte %2")
                                 .arg(error.errorString()).arg(error.offset));
    if (!doc.isObject())
        return Fail(refusal, QStringLiteral("it is not an ipuz object"));
    const QJsonObject root = doc.object();

    bool crossword = false;
    // A missing kind reads as an empty array and is refused; one entry containing the crossword
    // path is enough.
    for (const QJsonValue& k : root.value(QLatin1String("kind")).toArray())
        crossword = crossword || k.toString().contains(QLatin1String("ipuz.org/crossword"));
    if (!crossword)
        return Fail(refusal, QStringLiteral("it is not a crossword (its kind is not one of ipuz's crosswords)"));

    const QJsonObject dims = root.value(QLatin1String("dimensions")).toObject();
    const int w = dims.value(QLatin1String("width")).toInt();
    const int h = dims.value(QLatin1String("height")).toInt();
    if (w < 1 || h < 1 || w > 255 || h > 255)
        return Fail(refusal, QStringLiteral("its dimensions are %1 x %2").arg(w).arg(h));
    const QString block = root.value(QLatin1String("block")).toString(QStringLiteral("#"));
    const QJsonArray puzzle = root.value(QLatin1String("puzzle")).toArray();
    const QJsonArray solution = root.value(QLatin1String("solution")).toArray();
    const QJsonArray saved = root.value(QLatin1String("saved")).toArray();
    // Only the puzzle's shape is checked: a missing or short solution or saved grid makes at()
    // return an undefined value, which becomes an empty answer or entry.
    if (puzzle.size() != h)
        return Fail(refusal, QStringLiteral("its puzzle has %1 rows; its dimensions say %2").arg(puzzle.size()).arg(h));
    for (const QJsonValue& row : puzzle)
        if (row.toArray().size() != w)
            return Fail(refusal, QStringLiteral("a row of its puzzle has %1 squares; its dimensions say %2")
                                     .arg(row.toArray().size()).arg(w));
    auto at = [](const QJsonArray& rows, int x, int y) {
        return rows.at(y).toArray().at(x);
    };

    out.Width = w;
    out.Height = h;
    // Cells are row-major, square (x, y) at y * w + x; with both sides at most 255 the index fits
    // an int.
    out.Cells.assign(size_t(w) * size_t(h), {});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            TImportedPuzzle::TCell& cell = out.Cells[size_t(y * w + x)];
            const QJsonValue p = at(puzzle, x, y);
            const QJsonValue inner = Inner(p, "cell");
            const QJsonValue answer = Inner(at(solution, x, y), "cell");
            // A null cell is no square at all: the game makes it black.
            const bool nullCell = p.isNull()
                                  || (p.isObject() && p.toObject().contains(QLatin1String("cell")) && inner.isNull());
            // A puzzle value of 0 reads as text "0" and number 0, so it is an open, unnumbered
            // square; the solution alone can also make a square black.
            cell.Black = nullCell || AsText(inner) == block || (answer.isString() && answer.toString() == block);
            if (cell.Black)
                continue;
            cell.Number = AsNumber(inner);
            // A cell that is not an object converts to an empty object here, so plain cells are
            // never circled.
            const QJsonObject style = p.toObject().value(QLatin1String("style")).toObject();
            cell.Circled = style.value(QLatin1String("shapebg")).toString() == QLatin1String("circle");
            cell.Answer = AsText(answer);
            const QString entry = AsText(Inner(at(saved, x, y), "cell"));
            // A block marker in the saved grid means the solver entered nothing there.
            cell.Entry = entry == block ? QString() : entry;
        }

    const QJsonObject clues = root.value(QLatin1String("clues")).toObject();
    for (auto it = clues.begin(); it != clues.end(); ++it) {
        // Only the part before a colon names the direction, so "Across:Across" reads as across;
        // other directions with no clues are skipped with d left at 0.
        const QString direction = it.key().section(QLatin1Char(':'), 0, 0).trimmed().toLower();
        int d = 0;
        if (direction == QLatin1String("across"))
            d = 1;
        else if (direction == QLatin1String("down"))
            d = 2;
        else if (!it.value().toArray().isEmpty())
            return Fail(refusal, QStringLiteral("it has %1 clues; the game has across and down only")
                                     .arg(it.key().section(QLatin1Char(':'), 0, 0)));
        for (const QJsonValue& c : it.value().toArray()) {
            int number = 0;
            QString text;
            // A bare string clue leaves the number at 0, which refuses the whole file.
            if (c.isArray()) {
                number = AsNumber(c.toArray().at(0));
                text = AsText(c.toArray().at(1));
            } else if (c.isObject()) {
                const QJsonObject o = c.toObject();
                number = AsNumber(o.value(QLatin1String("number")));
                text = AsText(o.value(QLatin1String("clue")));
            }
            if (number == 0)
                return Fail(refusal, QStringLiteral("%1 clue has no number")
                                         .arg(d == 1 ? QStringLiteral("an across") : QStringLiteral("a down")));
            out.Clues.push_back({number, d, PlainText(text)});
        }
    }
    return true;
}
