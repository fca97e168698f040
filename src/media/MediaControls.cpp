/*
 * Makes QLabel and QPushButton widgets, hands them to the window for placing and registering, and
 * later changes or reads their text, colour and font. A label's text is held twice, exactly as
 * given in a dynamic property and with its line ends converted in the widget. So a text has to be
 * changed through setLabelText: after a direct setText, labelText would still give the older
 * string.
 */
#include "media/MediaControls.h"

#include "platform/Arrays.h"
#include "platform/Window.h"

#include <QLabel>
#include <QPushButton>

namespace MediaControls {

namespace {
const char *const kTextProperty = "programText";
}

QLabel *label(Window &w, const QString &name, int index, const QString &text, int left, int top, int width,
              int height, const LabelStyle &style)
{
    auto *l = new QLabel;
    // Qt would otherwise guess the format and render a text that looks like HTML as markup.
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    QFont f = l->font();
    f.setPointSize(style.size);
    f.setBold(style.bold);
    f.setItalic(style.italic);
    f.setUnderline(style.underline);
    l->setFont(f);
    l->setAlignment(style.align | (style.multiLine ? Qt::AlignTop : Qt::AlignVCenter));
    l->setWordWrap(style.multiLine);
    setLabelColor(l, style.color);
    setLabelText(l, text);
    w.placeControl(l, left, top, width, height);
    w.registerControl(name, l, index);
    return l;
}

QPushButton *button(Window &w, const QString &name, int index, const QString &caption, int left, int top,
                    int width, int height)
{
    auto *b = new QPushButton(caption);
    QFont f = b->font();
    f.setPointSize(12);
    b->setFont(f);
    b->setFocusPolicy(Qt::StrongFocus);
    w.placeControl(b, left, top, width, height);
    w.registerControl(name, b, index);
    return b;
}

void setLabelText(QLabel *l, const QString &text)
{
    deref(l).setProperty(kTextProperty, text);
    l->setText(QString(text).replace(QChar(13), QLatin1Char('\n')));
}

QString labelText(const QLabel *l)
{
    return deref(l).property(kTextProperty).toString();
}

void setLabelColor(QLabel *l, const QColor &color)
{
    // With no colour group named, setColor changes every group, so a disabled label keeps this
    // colour too.
    QPalette p = deref(l).palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
}

QColor labelColor(const QLabel *l)
{
    return deref(l).palette().color(QPalette::WindowText);
}

void setLabelFont(QLabel *l, int size, bool bold)
{
    QFont f = deref(l).font();
    f.setPointSize(size);
    f.setBold(bold);
    l->setFont(f);
}

} // namespace MediaControls
