/*
 * Catches an EXwdError or std::exception thrown while an event is delivered, counts it in
 * EscapedErrors and shows it in the general error box; notify then returns false.
 */
#include "XwdApplication.h"

#include "XwdErrors.h"

int TXwdApplication::EscapedErrors = 0;

TXwdApplication::TXwdApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TXwdApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const EXwdError& e) {
        ++EscapedErrors;
        ShowGeneralError(e.Message());
    } catch (const std::exception& e) {
        ++EscapedErrors;
        ShowGeneralError(QString::fromLocal8Bit(e.what()));
    }
    return false;
}
