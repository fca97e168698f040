#pragma once
// Widths of picture labels in a font and size, each label measured once:
// a label keeps the width it was last measured at with its text, font and
// size, and is measured again only when one of them changed. Fitting a
// label into a length finds the longest prefix that fits by halving the
// length, since prefix widths grow with the prefix.
//
// Tests fix the widths with a hook (text, font, size) -> width.

#include <QFontMetricsF>
#include <QString>

#include <functional>

class StringShape;

// What a label was last measured with, and the width it had.
struct MeasuredWidth {
    QString text;
    QString font;
    double size = -1;
    double width = 0;
};

class LabelWidths {
public:
    LabelWidths(const QString &font, double size);

    // The width of any text in this font and size.
    double of(const QString &text) const;
    // The width of label's text, from cache when it was measured with the
    // same text, font and size.
    double of(const StringShape &label, MeasuredWidth &cache) const;
    // The longest head of label's text at most room wide ("" when none is).
    QString fitted(const StringShape &label, MeasuredWidth &cache, double room) const;

    static void setHook(std::function<double(const QString &text, const QString &font, double size)> hook);

private:
    QString m_font;
    double m_size;
    QFontMetricsF m_metrics;
};
