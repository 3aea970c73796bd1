#pragma once
// The application's general error box: where an error that no handler of
// its own catches is shown, after which the program goes on. Here rather
// than with the application object so that every window can report to it.

#include <QString>
#include <functional>

// The application's title, the caption of the general error box.
extern const char* const ApplicationTitle;

// Shows an escaped error's text in a modal box. Tests replace the box.
void ShowGeneralError(const QString& message);
extern std::function<void(const QString&)> GeneralErrorBox;

// Runs f; an error it raises goes to the general error box. Returns false then.
// Every event handler and command that can raise runs through this, so that
// no error unwinds through Qt's event dispatch, which Qt does not support.
bool RunGuarded(const std::function<void()>& f);

// Writes a shown error box as one line "<title>: <message>" to the standard
// error stream: a record for a run from a terminal, and what the play-through
// tests read.
void LogShownError(const QString& title, const QString& message);
