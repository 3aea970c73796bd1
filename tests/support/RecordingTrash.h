#pragma once

#include "XwdGameProcsUnit.h"

#include <QStringList>

// A trash that moves nothing: it notes each path and answers as told.
class RecordingTrash : public ITrash {
public:
    explicit RecordingTrash(bool result = true) : FResult(result) {}
    bool MoveToTrash(const QString& path) override
    {
        Paths << path;
        return FResult;
    }
    QStringList Paths;

private:
    bool FResult;
};
