#pragma once
// The font families this machine offers, in the system's order, asked of Qt
// once: the font popups of the option sheets fill from it at every opening,
// and a look-up by name ignores letter case as a font menu does.

#include <QString>
#include <QStringList>

namespace FontList {

// The installed families, read at the first call and kept.
const QStringList &Families();
// The first or last family equal to name without regard to letter case;
// -1 for none.
int indexOf(const QString &name);
int lastIndexOf(const QString &name);
// Forgets the kept list (fonts were added); the next call reads it again.
void refresh();

} // namespace FontList
