#pragma once
// The published puzzles in the xd text format that stand beside the source
// tree (../shared/puzzles). Tests read them in place and skip without them.

#include <QDir>
#include <QtTest>

// Adds a "path" column and one row per puzzle; false when there are none.
inline bool AddPublishedPuzzleRows()
{
    QTest::addColumn<QString>("path");
    const QDir dir(QStringLiteral(LEXARO_SOURCE_DIR "/../shared/puzzles"));
    const QStringList files = dir.entryList({QStringLiteral("*.xd")}, QDir::Files, QDir::Name);
    for (const QString& f : files)
        QTest::newRow(qPrintable(f)) << dir.filePath(f);
    return !files.isEmpty();
}
