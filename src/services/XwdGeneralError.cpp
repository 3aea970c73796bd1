#include "XwdGeneralError.h"

#include <QApplication>
#include <QMessageBox>

const char* const ApplicationTitle = "Lexaro 6 Game Demo";
std::function<void(const QString&)> GeneralErrorBox;

void ShowGeneralError(const QString& message)
{
    if (GeneralErrorBox) {
        GeneralErrorBox(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(ApplicationTitle), message,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}
