#include "XwdFolders.h"

#include <QStandardPaths>

QString DocumentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString PuzzleFolder()
{
    return DocumentsFolder() + QLatin1String("/Lexaro/Demo/");
}
