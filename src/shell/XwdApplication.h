#pragma once
// The application object: the last backstop for an error that escaped an
// event handler. Handlers and commands catch their own errors (RunGuarded),
// so none should ever get here; one that does is shown in the general error
// box, counted, and the program goes on.

#include "XwdGeneralError.h"

#include <QApplication>

class TXwdApplication : public QApplication {
public:
    TXwdApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Errors that reached notify, having unwound through Qt's event dispatch.
    static int EscapedErrors;
};
