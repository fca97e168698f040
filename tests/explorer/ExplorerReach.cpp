/*
 * Counts sit in a sorted map keyed by kind and cleaned key, filled through count() and offered().
 * write() saves them as text, and sum() reads such files back through count() into a fresh object,
 * so equal keys of several reports add up. The map's order lets sum() print its sections in a
 * single pass.
 */
#include "ExplorerReach.h"

#include <QFile>
#include <QTextStream>

namespace {

// Keys are one field of a line: tabs and line breaks become spaces.
QString field(QString text)
{
    for (QChar &c : text) {
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    }
    return text;
}

} // namespace

void ExplorerReach::count(const QString &kind, const QString &key, qint64 n)
{
    m_counts[{kind, field(key)}] += n;
}

void ExplorerReach::offered(const QString &kind, const QString &key)
{
    // Adding 0 makes the entry if it is missing and leaves an existing count as it is, so the
    // order of offered() and count() does not matter.
    m_counts[{kind, field(key)}] += 0;
}

qint64 ExplorerReach::value(const QString &kind, const QString &key) const
{
    return m_counts.value({kind, field(key)});
}

bool ExplorerReach::write(const QString &file, const QStringList &comments) const
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream s(&out);
    for (const QString &c : comments)
        s << "# " << field(c) << '\n';
    for (auto it = m_counts.begin(); it != m_counts.end(); ++it)
        s << it.key().first << '\t' << it.key().second << '\t' << it.value() << '\n';
    return s.status() == QTextStream::Ok && out.flush();
}

bool ExplorerReach::sum(const QStringList &files, std::FILE *out)
{
    ExplorerReach total;
    int runs = 0;
    for (const QString &file : files) {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "explorer: cannot read %s\n", qPrintable(file));
            return false;
        }
        ++runs;
        QTextStream s(&in);
        while (!s.atEnd()) {
            const QString line = s.readLine();
            const QStringList f = line.split(QLatin1Char('\t'));
            // Kinds are written as given, unlike keys: one holding a tab would make four fields
            // and be skipped here, as would one starting with '#'.
            if (line.startsWith(QLatin1Char('#')) || f.size() != 3)
                continue;
            total.count(f[0], f[1], f[2].toLongLong());
        }
    }
    std::fprintf(out, "reports\t%d\n", runs);
    QString kind;
    QStringList never;
    for (auto it = total.m_counts.begin(); it != total.m_counts.end(); ++it) {
        // Keys are sorted by kind first, so a change of kind means the previous section is
        // complete.
        if (it.key().first != kind) {
            kind = it.key().first;
            std::fprintf(out, "\n== %s\n", qPrintable(kind));
        }
        std::fprintf(out, "%8lld\t%s\n", (long long)it.value(), qPrintable(it.key().second));
        // A total of 0 means some report listed the item and none counted it.
        if (kind == QLatin1String("menu") && it.value() == 0)
            never << it.key().second;
    }
    std::fprintf(out, "\n== menu items never chosen: %lld\n", (long long)never.size());
    for (const QString &item : never)
        std::fprintf(out, "\t%s\n", qPrintable(item));
    return true;
}
