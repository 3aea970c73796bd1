/*
 * Shows errors that no handler of their own caught. ShowGeneralError passes the text to
 * GeneralErrorBox when one is set; otherwise it logs the text through LogShownError and shows a
 * modal critical box over the active window. RunGuarded sends an EXwdError or std::exception to
 * that box, and any other thrown type passes on unchanged.
 */
#include "XwdGeneralError.h"

#include "XwdErrors.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

const char* const ApplicationTitle = "Lexaro 6 Game Demo";
std::function<void(const QString&)> GeneralErrorBox;

void ShowGeneralError(const QString& message)
{
    // A set GeneralErrorBox takes the place of both the log line and the box.
    if (GeneralErrorBox) {
        GeneralErrorBox(message);
        return;
    }
    LogShownError(QString::fromLatin1(ApplicationTitle), message);
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(ApplicationTitle), message,
                    QMessageBox::Ok, QApplication::activeWindow());
    // Error texts quote file names and settings: shown as they are.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool RunGuarded(const std::function<void()>& f)
{
    try {
        f();
        return true;
    } catch (const EXwdError& e) {
        ShowGeneralError(e.Message());
    } catch (const std::exception& e) {
        ShowGeneralError(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

void LogShownError(const QString& title, const QString& message)
{
    std::fprintf(stderr, "%s: %s\n", title.toLocal8Bit().constData(),
                 message.toLocal8Bit().constData());
    std::fflush(stderr);
}
