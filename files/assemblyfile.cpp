#include "files/assemblyfile.h"

#include "files/textfile.h"

#include <QList>

#include <type_traits>

namespace {

const QString header = QStringLiteral("Ardenic Brindamar");
const QString catalogLabel = QStringLiteral("Assembly Catalog:\t");
const QString totalLabel = QStringLiteral("Total Items:\t");
const QString sectionStart = QStringLiteral("<Application Data>");
const QString sectionEnd = QStringLiteral("</Application Data>");

QString blockTitle(QLatin1String words)
{
    return words + QLatin1Char(' ') + QString(24, QLatin1Char('-'));
}

// The section's blocks in file order, each its title and the fields written under it. Writer
// and reader both walk this one list, so they always agree line by line.
template <typename File> auto sectionBlocks(File &file)
{
    using Field = std::conditional_t<std::is_const_v<File>, const QString *, QString *>;
    struct Block
    {
        QLatin1String title;
        QList<Field> fields;
    };
    auto all = [](auto &values) {
        QList<Field> fields;
        for (auto &value : values)
            fields.append(&value);
        return fields;
    };
    return QList<Block> {
        { QLatin1String("Location"), { &file.location } },
        { QLatin1String("Enclosure"), { &file.enclosure } },
        { QLatin1String("Power Supplies"), all(file.supplies) },
        { QLatin1String("Rail 1"), all(file.rails[0]) },
        { QLatin1String("Rail 2"), all(file.rails[1]) },
        { QLatin1String("Rail 3"), all(file.rails[2]) },
        { QLatin1String("Door Top"), all(file.doorTop) },
        { QLatin1String("Door Bottom"), all(file.doorBottom) },
        { QLatin1String("Station"),
            QList<Field> { &file.faceplate, &file.color } + all(file.inserts)
                + all(file.functions) },
    };
}

// Lines from the section's start line to its end line, both excluded.
int sectionLineCount()
{
    const AssemblyFile empty;
    int count = 0;
    for (const auto &block : sectionBlocks(empty))
        count += 1 + block.fields.size();
    return count;
}

} // namespace

AssemblyFile::Kind AssemblyFile::kind() const
{
    const QString start = catalogLine.left(5);
    // The shelf and the large enclosure carry their part number ("ARENC ...") instead of an
    // assembly number; they are enclosure configurations all the same.
    if (start == QLatin1String("ARSA ") || start == QLatin1String("ARENC"))
        return Kind::Enclosure;
    if (start == QLatin1String("ARWSK"))
        return Kind::WallStation;
    if (start == QLatin1String("Wallp"))
        return Kind::Wallplate;
    return Kind::Unknown;
}

QString AssemblyFile::toText() const
{
    QStringList lines { header, catalogLabel + oneLine(catalogLine),
        totalLabel + QString::number(bomCatalogs.size()) };
    for (const QString &catalog : bomCatalogs)
        lines.append(oneLine(catalog));
    lines.append(sectionStart);
    for (const auto &block : sectionBlocks(*this)) {
        lines.append(blockTitle(block.title));
        for (const QString *field : block.fields)
            lines.append(oneLine(*field));
    }
    lines.append(sectionEnd);
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

std::optional<AssemblyFile> AssemblyFile::fromText(const QString &text)
{
    if (!text.startsWith(header))
        return std::nullopt;
    QStringList lines = QString(text)
                            .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                            .split(QLatin1Char('\n'));
    // Line 1 the header, line 2 the catalog number, line 3 the count, then the catalog numbers
    // up to the section.
    if (lines.size() < 4 || !lines.at(1).startsWith(catalogLabel))
        return std::nullopt;
    // Read as the writer writes, control characters as blanks, so that what is read here is
    // written back into a file that reads the same.
    lines[1] = catalogLabel + oneLine(lines.at(1).mid(catalogLabel.size()));
    for (qsizetype i = 3; i < lines.size(); ++i)
        lines[i] = oneLine(lines.at(i));
    const int start = lines.indexOf(sectionStart, 3);
    const int end = start + 1 + sectionLineCount();
    if (start < 0 || end >= lines.size() || lines.at(end) != sectionEnd)
        return std::nullopt;

    AssemblyFile file;
    file.catalogLine = lines.at(1).mid(catalogLabel.size());
    if (file.kind() == Kind::Unknown)
        return std::nullopt;
    file.bomCatalogs = lines.mid(3, start - 3);
    int at = start + 1;
    for (const auto &block : sectionBlocks(file)) {
        if (lines.at(at++) != blockTitle(block.title))
            return std::nullopt;
        for (QString *field : block.fields)
            *field = lines.at(at++);
    }
    return file;
}
