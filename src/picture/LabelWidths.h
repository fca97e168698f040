#pragma once
// Widths of picture labels in one font and size, through the layer's kept
// text widths (each text measured once per font). Fitting a label into a
// length finds the longest head that fits by halving the length, since the
// widths of a text's heads grow with the head.
//
// Tests fix the widths with a hook (text, font, size) -> width.

#include <QFontMetricsF>
#include <QString>

#include <functional>

class LabelWidths {
public:
    LabelWidths(const QString &font, double size);

    // The width of text in this font and size.
    double of(const QString &text) const;
    // The longest head of text at most room wide ("" when none is).
    QString fitted(const QString &text, double room) const;

    static void setHook(std::function<double(const QString &text, const QString &font, double size)> hook);

private:
    // A head's width, measured without keeping it (heads are asked once).
    double headWidth(const QString &head) const;

    QString m_font;
    double m_size;
    QFontMetricsF m_metrics;
};
