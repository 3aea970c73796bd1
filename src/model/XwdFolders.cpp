#include "XwdFolders.h"

#include <QDir>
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
    return QDir::cleanPath(QDir::isAbsolutePath(name) ? name : PuzzleFolder() + name);
}
