/*
 * Text, colour and alignment are adjusted here before QLabel shows them, and the label keeps the
 * values asked for. Mouse events go to the handlers: the answer to a press is held in m_pressTaken
 * until the release and decides whether MouseDrag and MouseUp are raised.
 */
#include "platform/Label.h"

#include "platform/ControlEvents.h"

#include <QApplication>
#include <QMouseEvent>

Label::Label(const QString &text, QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setTextColor(Qt::black);
    setTextAlign(AlignDefault);
    setText(text);
}

void Label::setText(const QString &text)
{
    QString lines = text;
    // The pair must go first: replacing "\r" alone would turn "a\r\nb" into two line breaks.
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QLabel::setText(lines);
}

void Label::setTextAlign(int alignment)
{
    m_align = alignment;
    // AlignDefault and unknown codes fall to the left.
    const Qt::Alignment h = alignment == AlignCenter ? Qt::AlignHCenter
                            : alignment == AlignRight ? Qt::AlignRight
                                                      : Qt::AlignLeft;
    setAlignment(h | Qt::AlignTop);
}

void Label::setTextColor(const QColor &color)
{
    m_color = color;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    setPalette(p);
}

void Label::setBold(bool bold)
{
    ControlEvents::setBold(this, bold);
}

void Label::setTextSize(int points)
{
    // Kept apart from the font, which may later be drawn at another size.
    m_textSize = points;
    ControlEvents::setTextSize(this, points);
}

void Label::setTextFont(const QString &family)
{
    QFont f = font();
    const bool system = family.isEmpty() || family.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0;
    // The application's family is read at this call, so a later change of it needs another call.
    f.setFamily(system ? QApplication::font().family() : family);
    setFont(f);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    m_pressTaken = ControlEvents::raise(MouseDown, p.x(), p.y());
    if (!m_pressTaken)
        QLabel::mousePressEvent(event);
}

void Label::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    // A drag needs the left button still down; the move goes on to QLabel either way.
    if (m_pressTaken && (event->buttons() & Qt::LeftButton))
        ControlEvents::raise(MouseDrag, p.x(), p.y());
    QLabel::mouseMoveEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (m_pressTaken) {
        // Reset before the handler runs, so the press is already over for it.
        m_pressTaken = false;
        ControlEvents::raise(MouseUp, p.x(), p.y());
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void Label::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    ControlEvents::raise(MouseEnter);
}

void Label::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    ControlEvents::raise(MouseExit);
}
