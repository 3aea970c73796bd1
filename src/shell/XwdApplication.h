#pragma once
// The application object: an error that escapes an event handler is shown in
// the general error box and the program goes on.

#include "XwdGeneralError.h"

#include <QApplication>

class TXwdApplication : public QApplication {
public:
    TXwdApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
