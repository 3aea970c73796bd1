#include "XwdApplication.h"

#include "XwdErrors.h"

TXwdApplication::TXwdApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TXwdApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const EXwdError& e) {
        ShowGeneralError(e.Message());
    } catch (const std::exception& e) {
        ShowGeneralError(QString::fromLocal8Bit(e.what()));
    }
    return false;
}
