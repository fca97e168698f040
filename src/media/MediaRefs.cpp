/*
 * Converts record media between its text forms and the Entry list, and holds the rules for kinds,
 * names, keys and types that go with them. Reading skips the header and splits the rest at TABs;
 * writing counts the list again, so a header that disagrees with its entries is replaced by the
 * next call of appended. slotOf ties the kinds to the four counts, and both the counting and the
 * display texts build on it.
 */
#include "media/MediaRefs.h"

#include "platform/TextHelpers.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace MediaRefs {

namespace {

const QString kTab = QStringLiteral("\t");
const QString kTwoTabs = QStringLiteral("\t\t");

} // namespace

int slotOf(const QString &kind)
{
    if (sameText(kind, "p"))
        return 0;
    if (sameText(kind, "s"))
        return 1;
    if (sameText(kind, "v"))
        return 2;
    if (sameText(kind, "w") || sameText(kind, "wF"))
        return 3;
    return -1;
}

Counts headerCounts(const QString &media)
{
    // The part after the first semicolon is cut off first, so a comma in a media name is not taken
    // for a field separator. "02,00,01;" gives 2, 0, 1 and 0.
    const QString head = media.section(QLatin1Char(';'), 0, 0);
    const QStringList fields = head.split(QLatin1Char(','));
    Counts counts{};
    for (int i = 0; i < 4 && i < fields.size(); ++i)
        counts[std::size_t(i)] = Int32(Val(fields[i]));
    return counts;
}

Counts countEntries(const std::vector<Entry> &list)
{
    Counts counts{};
    // An entry of an unknown kind adds to no count, yet mediaString still writes it out.
    for (const Entry &e : list)
        if (const int slot = slotOf(e.kind); slot >= 0)
            ++counts[std::size_t(slot)];
    return counts;
}

QString header(const Counts &counts)
{
    QStringList fields;
    // Each number is padded to two places: 5 becomes "05" and 120 becomes "99". Four such fields,
    // three commas and the semicolon make the 12 characters of HeaderLength.
    for (int c : counts)
        fields << QStringLiteral("%1").arg(std::clamp(c, 0, MaxPerKind), 2, 10, QLatin1Char('0'));
    return fields.join(QLatin1Char(',')) + QLatin1Char(';');
}

std::vector<Entry> entries(const QString &media)
{
    std::vector<Entry> list;
    const QString rest = media.mid(HeaderLength);
    if (rest.isEmpty())
        return list;
    // A rest of "p TAB cat TAB TAB s TAB bird" splits into two pieces, read as p with cat and s
    // with bird. A piece without a TAB becomes a kind with an empty name.
    for (const QString &piece : rest.split(kTwoTabs)) {
        const qsizetype tab = piece.indexOf(QLatin1Char('\t'));
        if (tab < 0)
            list.push_back({piece, QString()});
        else
            list.push_back({piece.left(tab), piece.mid(tab + 1).section(QLatin1Char('\t'), 0, 0)});
    }
    return list;
}

QString joinEntries(const std::vector<Entry> &list)
{
    QStringList pieces;
    // Names are written without escaping, so a TAB inside one would be read back as a separator.
    for (const Entry &e : list)
        pieces << e.kind + kTab + e.name;
    return pieces.join(kTwoTabs);
}

QString mediaString(const std::vector<Entry> &list)
{
    return header(countEntries(list)) + joinEntries(list);
}

QString appended(const QString &media, const Entry &e)
{
    std::vector<Entry> list = entries(media);
    list.push_back(e);
    return mediaString(list);
}

QString fileInfoKey(const QString &key, const QString &kind, const QString &name)
{
    return key + kind + name;
}

bool keyFits(const QString &key, const QString &kind, const QString &name)
{
    // Bytes are counted and not characters, since a letter such as é takes two bytes in UTF-8.
    return fileInfoKey(key, kind, name).toUtf8().size() <= MaxKeyBytes;
}

QString documentKey(bool span, int index)
{
    return (span ? QStringLiteral("S") : QStringLiteral("E")) + QString::number(index);
}

bool parseDocumentKey(const QString &key, bool *span, int *index)
{
    // At most nine digits keep the index below one billion, within the range of int, so toInt
    // cannot overflow.
    static const QRegularExpression form(QStringLiteral("^([ES])([1-9][0-9]{0,8})$"));
    const QRegularExpressionMatch m = form.match(key);
    if (!m.hasMatch())
        return false;
    // Either result pointer may be null, and neither is written when the form does not match.
    if (span)
        *span = m.captured(1) == QLatin1String("S");
    if (index)
        *index = m.captured(2).toInt();
    return true;
}

std::optional<qint64> databaseId(const QString &text)
{
    // Eighteen digits stay below the qint64 limit of about 9.2 quintillion, so the conversion
    // cannot overflow. Leading zeros are accepted: "007" gives 7.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text.toLongLong();
}

bool isPlainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

bool isWebAddress(const QString &text)
{
    // StrictMode reports characters such as blanks as invalid, where Qt's default mode would
    // repair them.
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && (sameText(url.scheme(), "http") || sameText(url.scheme(), "https"))
           && text.contains(QLatin1String("://"));
}

QString webName(const QString &text)
{
    // "a.b.c" and "a.b" both give "b", while "a" gives an empty name.
    const QStringList fields = text.split(QLatin1Char('.'));
    const QString name = fields.size() < 2 ? QString() : fields.at(1);
    return QString(name).replace(QLatin1Char('\t'), QLatin1Char(' '));
}

QString fittedName(const QString &key, const QString &kind, const QString &name)
{
    QString cut = name;
    // Key "E3" and kind "p" take 3 bytes and leave 252 for the name, so 130 letters é (260 bytes)
    // are cut to 126. When chopping removes the second half of a surrogate pair, the first half
    // goes too, as it is no character alone. The result is empty when key and kind already fill
    // the line.
    while (!cut.isEmpty() && !keyFits(key, kind, cut)) {
        cut.chop(1);
        if (!cut.isEmpty() && cut.back().isHighSurrogate())
            cut.chop(1);
    }
    return cut;
}

// Whole type names are compared, so a type outside these lists, such as "image/png", gives no kind
// even though typeFitsKind accepts it for "p".
QString kindOfType(const QString &typeName)
{
    for (const char *t : {"image/pict", "image/jpeg", "image/x-jpeg2000-image", "image/gif", "image/tiff",
                          "image/photoshop"})
        if (sameText(typeName, t))
            return QStringLiteral("p");
    for (const char *t : {"audio/mpg3", "audio/aiff", "audio/m4p", "audio/mp3", "audio/basic"})
        if (sameText(typeName, t))
            return QStringLiteral("s");
    if (sameText(typeName, "video/avi") || sameText(typeName, "video/quicktime"))
        return QStringLiteral("v");
    if (sameText(typeName, "website"))
        return QStringLiteral("w");
    if (sameText(typeName, "text/html") || sameText(typeName, "Explorer"))
        return QStringLiteral("wF");
    return QString();
}

bool typeFitsKind(const QString &kind, const QString &typeName)
{
    const QString family = typeName.section(QLatin1Char('/'), 0, 0);
    if (sameText(kind, "s"))
        return sameText(family, "audio");
    if (sameText(kind, "v"))
        return sameText(family, "video");
    if (sameText(kind, "p"))
        return sameText(family, "image");
    if (sameText(kind, "wF"))
        return sameText(typeName, "Explorer") || sameText(typeName, "text/html");
    return false;
}

QString sizeText(qint64 bytes)
{
    // Divides by 1024 × 1024 in floating point to keep the fraction: 1572864 bytes give "1.5MB".
    return Str(static_cast<double>(bytes) / 1048576.0) + QStringLiteral("MB");
}

double sizeOf(const QString &text)
{
    return Val(text);
}

QString heldText(const QString &kind)
{
    switch (slotOf(kind)) {
    case 0: return QStringLiteral("Picture held.");
    case 1: return QStringLiteral("Audio held.");
    case 2: return QStringLiteral("Movie held.");
    // Two kinds share this slot, so the kind itself has to tell a local page from an address.
    case 3: return sameText(kind, "wF") ? QStringLiteral("Web site File held") : QStringLiteral("Web site held.");
    default: return QStringLiteral("No media held.");
    }
}

QString warningNoun(const QString &kind)
{
    switch (slotOf(kind)) {
    case 0: return QStringLiteral("picture file");
    case 1: return QStringLiteral("audio  file");
    case 2: return QStringLiteral("video file");
    case 3: return sameText(kind, "wF") ? QStringLiteral("web site File") : QStringLiteral("web site");
    default: return QString();
    }
}

} // namespace MediaRefs
