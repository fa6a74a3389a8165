#include "app/mainwindow.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/brindamar.png")));
    int code = 0;
    {
        MainWindow window;
        window.show();
        // A file named on the command line (as the desktop starts the program for a file)
        // opens as Open would open it.
        const QStringList arguments = QCoreApplication::arguments();
        if (arguments.size() > 1)
            window.openFile(arguments.at(1));
        code = app.exec();
    }
    return code;
}
