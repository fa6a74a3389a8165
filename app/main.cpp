#include "app/commandline.h"
#include "app/mainwindow.h"
#include "app/translations.h"
#include "configuration/settings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>

namespace {

// A command's output and messages are read by scripts, so they stay English in every locale;
// only its help, which a person reads, speaks the desktop's language.
int runCommand(QCoreApplication &app)
{
    const QStringList arguments = QCoreApplication::arguments();
    if (CommandLine::wantsHelp(arguments))
        Translations::install(app);
    else
        Translations::keepEnglish();
    return CommandLine::run(arguments);
}

} // namespace

int main(int argc, char *argv[])
{
    // A command runs without a window, also where there is no display.
    switch (CommandLine::front(argc, argv)) {
    case CommandLine::Front::Text: {
        QCoreApplication app(argc, argv);
        return runCommand(app);
    }
    case CommandLine::Front::Painting: {
        QGuiApplication app(argc, argv);
        return runCommand(app);
    }
    case CommandLine::Front::Window:
        break;
    }

    QApplication app(argc, argv);
    Translations::install(app);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/brindamar.png")));
    // The desktop matches the windows to the installed desktop entry by this name.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(Settings::desktopId));
    int code = 0;
    {
        MainWindow window;
        window.show();
        // A file named on the command line (as the desktop starts the program for a file)
        // opens as Open or Open Order would open it.
        const QStringList arguments = QCoreApplication::arguments();
        if (arguments.size() > 1)
            window.openFromDesktop(arguments.at(1));
        code = app.exec();
    }
    return code;
}
