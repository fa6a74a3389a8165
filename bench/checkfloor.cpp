// The floor of `brindamar check`: a plain Qt program that does what any line-by-line checker
// must, and nothing more. It reads the lines, splits each into its tokens, joins them again and
// writes "<line>\tOK\t<number>" for every line that is not blank.
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QFile in;
    if (argc > 1) {
        in.setFileName(QString::fromLocal8Bit(argv[1]));
        if (!in.open(QIODevice::ReadOnly))
            return 2;
    } else if (!in.open(stdin, QIODevice::ReadOnly)) {
        return 2;
    }
    qint64 line = 0;
    QByteArray out;
    while (!in.atEnd()) {
        const QString text = QString::fromUtf8(in.readLine()).trimmed();
        ++line;
        if (text.isEmpty())
            continue;
        out += QByteArray::number(line) + "\tOK\t"
            + text.split(u' ', Qt::SkipEmptyParts).join(u' ').toUtf8() + '\n';
        if (out.size() > 64 * 1024) {
            std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
            out.clear();
        }
    }
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return 0;
}
