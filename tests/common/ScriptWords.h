#pragma once
// What the tests of list names in many fonts share: the installed families
// a user may pick, and a few words of scripts the text engine shapes in
// context or in a font of their own, each after the same start.

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace ScriptWords {

inline QStringList installedFamilies()
{
    QStringList families;
    for (const QString &f : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(f))
            families << f;
    return families;
}

// Devanagari, Arabic, Hebrew, CJK, Thai and Latin.
inline QStringList words()
{
    return {
        QStringLiteral("\u0928\u092e\u0938\u094d\u0924\u0947 \u0926\u093f\u0932\u094d\u0932\u0940"),
        QStringLiteral("\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645"),
        QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd"),
        QStringLiteral("\u6771\u4eac\u306e\u4f1a\u8b70\u3068\u5927\u962a"),
        QStringLiteral("\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35\u0e04\u0e23\u0e31\u0e1a"),
        QStringLiteral("Delhi and more"),
    };
}

// Each start followed by each word.
inline QStringList namesOf(const QStringList &starts, const QStringList &words)
{
    QStringList names;
    for (const QString &start : starts)
        for (const QString &word : words)
            names << start + word;
    return names;
}

} // namespace ScriptWords
