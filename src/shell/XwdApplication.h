#pragma once
// The application object: an error that escapes an event handler is shown in
// the general error box and the program goes on.

#include <QApplication>
#include <functional>

class TXwdApplication : public QApplication {
public:
    TXwdApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The application's title, the caption of the general error box.
extern const char* const ApplicationTitle;

// Shows an escaped error's text in a modal box. Tests replace the box.
void ShowGeneralError(const QString& message);
extern std::function<void(const QString&)> GeneralErrorBox;

// Runs f; an error it raises goes to the general error box. Returns false then.
bool RunGuarded(const std::function<void()>& f);
