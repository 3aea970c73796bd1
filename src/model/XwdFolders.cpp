/*
 * Finds the puzzle folder, resolves puzzle names against it, and copies the shipped demo puzzles
 * into it. SeedPuzzles stops at the first failure, and a copy never replaces an existing file.
 */
#include "XwdFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString DocumentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString PuzzleFolder()
{
    return DocumentsFolder() + QLatin1String("/Lexaro/Demo/");
}

QString PuzzleFilePath(const QString& name)
{
    if (name.isEmpty())
        return QString();
    // A relative name is joined to the puzzle folder before cleaning, so "a.xwd" becomes the
    // puzzle folder's "a.xwd", and any ".." parts are resolved.
    return QDir::cleanPath(QDir::isAbsolutePath(name) ? name : PuzzleFolder() + name);
}

QString DemoPuzzleSource(const QString& programDir)
{
    const QDir bin(programDir);
    // The installed location is tried before the build tree's.
    for (const QString& candidate : {QStringLiteral("../share/lexaro-game/puzzles"),
                                     QStringLiteral("../puzzles")}) {
        const QString path = QDir::cleanPath(bin.filePath(candidate));
        if (QFileInfo(path).isDir())
            return path;
    }
    return QString();
}

TSeedResult SeedPuzzles(const QString& source, const QString& dest)
{
    TSeedResult result;
    const QDir from(source);
    if (source.isEmpty() || !from.exists()) {
        result.Error = QStringLiteral("no demo puzzles found");
        return result;
    }
    if (!QDir().mkpath(dest)) {
        result.Error = dest + QStringLiteral(": cannot create the folder");
        return result;
    }
    const QStringList names =
        from.entryList({QStringLiteral("*.xwd")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& name : names) {
        const QString target = QDir(dest).filePath(name);
        // A name already taken, even by a dangling link, is the player's.
        if (QFileInfo(target).exists() || QFileInfo(target).isSymLink()) {
            result.Kept << name;
            continue;
        }
        // Stops at the first failed copy; names copied before it stay in Copied.
        if (!QFile::copy(from.filePath(name), target)) {
            result.Error = target + QStringLiteral(": cannot copy");
            return result;
        }
        // Gives the copy owner read and write access and read access to everyone else, whatever
        // the source file's mode was.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                          | QFile::ReadOther);
        result.Copied << name;
    }
    return result;
}
