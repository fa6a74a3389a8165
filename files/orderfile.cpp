/*
 * Writes an order as JSON and reads one back. read() loads the file within a size limit and passes
 * the bytes to fromJson(), which checks the document as a whole before it goes through the lines.
 * The first fault ends the reading with nullopt and a message in `error`, so a caller never
 * receives part of an order. An embedded assembly file travels as an array of its text lines and
 * is joined again with CR LF.
 */
#include "files/orderfile.h"

#include "files/assemblyfile.h"
#include "files/textfile.h"
#include "order/order.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {

// Marks a JSON document as an order. It is compared exactly on reading, so a changed text would
// turn away the files already written.
const QString format = QStringLiteral("Ardenic Brindamar Order");
const QString lineEnd = QStringLiteral("\r\n");

// Lends the free functions here a tr() whose translation context is OrderFile.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(OrderFile)
};

// `message` names the line as %1 and the file as %2.
QString lineError(const QString &message, qsizetype number, const QString &fileName)
{
    // One pass, so that a "%" in the file name stays as it is.
    return message.arg(QString::number(number), fileName);
}

QString tooLarge(const QString &fileName)
{
    return Text::tr("The order file \"%1\" is too large to be an order.").arg(fileName);
}

// A JSON number that is a whole quantity in range; 0 for anything else.
int quantityOf(const QJsonValue &value)
{
    // The range is checked on the double, before the cast, because converting a value that does
    // not fit an int is undefined. 0 can stand for a refusal only as long as Order::minQuantity is
    // above it.
    return value.isDouble() && Order::isQuantity(value.toDouble()) ? int(value.toDouble()) : 0;
}

} // namespace

QByteArray OrderFile::toJson() const
{
    QJsonArray array;
    for (const Line &line : lines) {
        QJsonObject object { { QStringLiteral("quantity"), line.quantity },
            { QStringLiteral("catalog"), line.catalog },
            { QStringLiteral("reference"), line.reference },
            { QStringLiteral("note"), line.note } };
        // A line without an assembly gets no "assemblyFile" key at all, which the reader tells
        // apart from an array.
        if (!line.assemblyText.isEmpty()) {
            // "A", CR LF, "B", CR LF splits into "A", "B" and an empty last piece, which is
            // dropped. The reader puts CR LF after each entry and so arrives at the same text.
            QStringList text = line.assemblyText.split(lineEnd);
            // The text ends with its last line's CR LF.
            if (text.last().isEmpty())
                text.removeLast();
            object.insert(QStringLiteral("assemblyFile"), QJsonArray::fromStringList(text));
        }
        array.append(object);
    }
    const QJsonObject root { { QStringLiteral("format"), format },
        { QStringLiteral("version"), version }, { QStringLiteral("project"), project },
        { QStringLiteral("lines"), array } };
    // JSON strings hold their line breaks escaped, so every raw LF is a line end of the layout.
    return QJsonDocument(root).toJson(QJsonDocument::Indented).replace("\n", "\r\n");
}

std::optional<OrderFile> OrderFile::fromJson(
    const QByteArray &json, const QString &fileName, QString &error)
{
    // Checked before parsing, and here as well as in read(), since bytes can also come straight
    // from another caller.
    if (json.size() > maxBytes) {
        error = tooLarge(fileName);
        return std::nullopt;
    }
    const QString notALine = Text::tr("Line %1 of the order file \"%2\" is not an order line.");
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = Text::tr("The order file \"%1\" could not be read: it is not a JSON document.")
                    .arg(fileName);
        return std::nullopt;
    }
    // object() gives an empty object when the document is an array, so `root` can be formed before
    // isObject() is tested.
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(QStringLiteral("format")).toString() != format
        || !root.value(QStringLiteral("lines")).isArray()
        || !root.value(QStringLiteral("project")).isString()) {
        error = Text::tr("The order file \"%1\" could not be read: it is not an Ardenic Brindamar "
                         "order.")
                    .arg(fileName);
        return std::nullopt;
    }
    const QJsonValue versionValue = root.value(QStringLiteral("version"));
    // A missing version, or one that is not a number, becomes -1 and is refused with the unknown
    // ones. The comparison is exact: 1.5 does not pass as 1.
    const double fileVersion = versionValue.toDouble(-1);
    if (fileVersion != oldestVersion && fileVersion != version) {
        error = Text::tr(
            "The order file \"%1\" has version %2; this program reads versions %3 to %4.")
                    .arg(fileName,
                        versionValue.isDouble() ? QString::number(versionValue.toDouble())
                                                : Text::tr("(none)"),
                        QString::number(oldestVersion), QString::number(version));
        return std::nullopt;
    }
    const QJsonArray array = root.value(QStringLiteral("lines")).toArray();
    // Refused before the loop, so that no line of an oversized order is parsed as an assembly.
    if (array.size() > maxLines) {
        error = Text::tr("The order file \"%1\" has %2 lines; an order holds at most %3.")
                    .arg(fileName, QString::number(array.size()), QString::number(maxLines));
        return std::nullopt;
    }

    OrderFile file;
    file.project = root.value(QStringLiteral("project")).toString();
    for (qsizetype n = 0; n < array.size(); ++n) {
        // An entry that is no object turns into an empty one here; the isObject() test below
        // refuses it.
        const QJsonObject object = array.at(n).toObject();
        const QJsonValue catalog = object.value(QStringLiteral("catalog"));
        const QJsonValue text = object.value(QStringLiteral("assemblyFile"));
        // Version 1 has no references and notes; in version 2 a line may leave them out.
        const QJsonValue reference = fileVersion == oldestVersion
            ? QJsonValue(QJsonValue::Undefined)
            : object.value(QStringLiteral("reference"));
        const QJsonValue note = fileVersion == oldestVersion ? QJsonValue(QJsonValue::Undefined)
                                                             : object.value(QStringLiteral("note"));
        if (!array.at(n).isObject() || !catalog.isString()
            || !(text.isUndefined() || text.isArray())
            || !(reference.isUndefined() || reference.isString())
            || !(note.isUndefined() || note.isString()) || !Order::isNote(note.toString())) {
            // Messages count lines from 1, the array from 0.
            error = lineError(notALine, n + 1, fileName);
            return std::nullopt;
        }
        // toString() gives an empty text for an undefined value, so an absent reference is
        // checked, and stored below, as an empty one. The same holds for the note.
        if (!Order::isReference(reference.toString())) {
            error = Text::tr(
                "Line %1 of the order file \"%2\" has a reference that is not one line of "
                "at most %3 characters.")
                        .arg(QString::number(n + 1), fileName,
                            QString::number(Order::maxReferenceLength));
            return std::nullopt;
        }
        Line line;
        line.quantity = quantityOf(object.value(QStringLiteral("quantity")));
        // quantityOf() folds a missing, fractional, textual or out-of-range quantity into 0, so
        // this one test covers them.
        if (line.quantity == 0) {
            error = Text::tr("Line %1 of the order file \"%2\" has a quantity that is not a whole "
                             "number from %3 to %4.")
                        .arg(QString::number(n + 1), fileName, QString::number(Order::minQuantity),
                            QString::number(Order::maxQuantity));
            return std::nullopt;
        }
        line.catalog = catalog.toString();
        line.reference = reference.toString();
        line.note = note.toString();
        if (text.isArray()) {
            for (const QJsonValue &value : text.toArray()) {
                // A line break inside one line would make other lines of the file.
                if (!value.isString() || value.toString().contains(QLatin1Char('\r'))
                    || value.toString().contains(QLatin1Char('\n'))) {
                    error = lineError(notALine, n + 1, fileName);
                    return std::nullopt;
                }
                line.assemblyText += value.toString() + lineEnd;
            }
            // Parsed just to be checked: the order keeps the text itself, and the parsed form is
            // dropped after the comparison below.
            const std::optional<AssemblyFile> assembly = AssemblyFile::fromText(line.assemblyText);
            if (!assembly) {
                error
                    = lineError(Text::tr("Line %1 of the order file \"%2\" holds an assembly file "
                                         "that could not be read."),
                        n + 1, fileName);
                return std::nullopt;
            }
            // The two numbers must agree to the character. Otherwise an order could show one
            // catalog number and carry the parts of another.
            if (assembly->catalogLine != line.catalog) {
                error
                    = lineError(Text::tr("Line %1 of the order file \"%2\" names a catalog number "
                                         "that is not the one of its assembly file."),
                        n + 1, fileName);
                return std::nullopt;
            }
        } else if (line.catalog.trimmed().isEmpty()) {
            error = lineError(
                Text::tr("Line %1 of the order file \"%2\" holds neither a catalog number "
                         "nor an assembly file."),
                n + 1, fileName);
            return std::nullopt;
        }
        // Reached after the line passed its checks. The catalog number is stored as read; trimming
        // served the blank test alone.
        file.lines.append(line);
    }
    return file;
}

std::optional<OrderFile> OrderFile::read(const QString &path, QString &error)
{
    // The limit is the one fromJson() applies, so a file accepted here is not refused there for
    // its size.
    const ChosenFile chosen = ChosenFile::read(path, maxBytes);
    switch (chosen.refusal) {
    case ChosenFile::Refusal::None:
        // `error` is written on failure alone; after a success it still holds what the caller put
        // in.
        return fromJson(chosen.bytes, path, error);
    case ChosenFile::Refusal::Unreadable:
        error = Text::tr("The order file \"%1\" could not be opened.").arg(path);
        break;
    case ChosenFile::Refusal::NotOrdinary:
        error = Text::tr("The order file \"%1\" is not an ordinary file.").arg(path);
        break;
    case ChosenFile::Refusal::TooLarge:
        error = tooLarge(path);
        break;
    }
    return std::nullopt;
}
