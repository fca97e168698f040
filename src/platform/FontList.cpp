/*
 * Reads the font families into one optional list that Families fills, both searches scan and
 * refresh empties.
 */
#include "platform/FontList.h"

#include <QFontDatabase>

#include <optional>

namespace {
std::optional<QStringList> &kept()
{
    static std::optional<QStringList> families;
    return families;
}
} // namespace

namespace FontList {

const QStringList &Families()
{
    // An unset optional means not read yet; a read that found no families is kept as well.
    if (!kept())
        kept() = QFontDatabase::families();
    return *kept();
}

int indexOf(const QString &name)
{
    const QStringList &families = Families();
    for (int i = 0; i < int(families.size()); ++i) {
        if (families[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int lastIndexOf(const QString &name)
{
    const QStringList &families = Families();
    for (int i = int(families.size()) - 1; i >= 0; --i) {
        if (families[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void refresh()
{
    // References returned by Families() before this are no longer valid.
    kept().reset();
}

} // namespace FontList
