/*
 * Builds a borderless box of fixed size around one wrapping label. The constructor does all the
 * setup, so a caller only sets the label's text, calls wakeup, and repaints after later changes.
 */
#include "app/WMessage.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

WMessage::WMessage()
{
    Layout();
    CreateControls();
}

void WMessage::Layout()
{
    setTitle(QString());
    setFrame(FramePlainBox);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setResizable(false);
    setMinimumContentSize(64, 64);
    setMaximumContentSize(32000, 32000);
    setSize(459, 127);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Half the size, 229 by 63 in whole numbers, is taken from the centre of the usable screen
        // area to get the top left corner.
        move(area.center() - QPoint(459 / 2, 127 / 2));
    }
}

void WMessage::CreateControls()
{
    m_Message = new QLabel(QStringLiteral("Label:"));
    QFont f = m_Message->font();
    f.setPointSize(12);
    m_Message->setFont(f);
    m_Message->setWordWrap(true);
    m_Message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_Message->setStyleSheet(QStringLiteral("QLabel { color: black; }"));
    placeControl(m_Message, 3, 9, 450, 64, false, false);
    registerControl(QStringLiteral("Message"), m_Message);
    Message_Open();
}

void WMessage::wakeup()
{
    Show();
    repaint(); // the operation does not return to the event loop
}
