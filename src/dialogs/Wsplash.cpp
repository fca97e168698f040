/*
 * Shows a frameless fixed-size window that paints a picture behind a disclaimer, a tagline and an
 * OK button that closes it. The constructor sets the backdrop and window style first, then adds
 * the controls, which lie over what Event_Paint draws.
 */
#include "dialogs/Wsplash.h"

#include "app/AppResources.h"
#include "dialogs/SheetControls.h"

#include <QPainter>
#include <QPushButton>

const QString Wsplash::disclaimer = QStringLiteral(
    "The person who writes this software does not claim responsibility for any real world problems caused by the "
    "use of this software.  The data produced by this software is not guaranteed to be accurate, though some effort "
    "has been used to check that said data is at least near to correct.");
const QString Wsplash::tagline =
    QStringLiteral("Sand Keeper:\rchopping thru eternity,\rplowing up the moment.");

Wsplash::Wsplash()
{
    Layout();
    CreateControls();
}

void Wsplash::Layout()
{
    setBackdrop(sandkeeperpiccopy());
    setFrame(FramePlainBox);
    // setWindowFlags replaces the whole set of flags, so Qt::Window is named along with the
    // frameless hint; it keeps this a window of its own even with a parent.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setResizable(false);
    setSize(577, 443);
}

void Wsplash::CreateControls()
{
    SheetControls c(this);
    const QColor ink(25, 25, 25);
    StaticText2 = c.label("StaticText2", disclaimer, 344, 36, 195, 344, Label::AlignLeft, 18);
    StaticText3 = c.label("StaticText3", tagline, 55, 373, 195, 50, Label::AlignCenter, 12);
    for (Label *l : {StaticText2, StaticText3}) {
        l->setMultiline(true);
        l->setTextColor(ink);
        // The labels fill their own background, so the text stays readable over the picture.
        l->setAutoFillBackground(true);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
    }
    PushButton1 = c.okButton("PushButton1", QStringLiteral("OK"), 393, 403, 80, 20, [this] { PushButton1_Action(); });
}

void Wsplash::setBackdrop(std::shared_ptr<QImage> picture)
{
    m_backdrop = std::move(picture);
    update();
}

void Wsplash::Event_Paint(QPainter &painter)
{
    // A missing or null picture paints nothing; otherwise it is drawn unscaled from the top left
    // corner.
    if (m_backdrop && !m_backdrop->isNull())
        painter.drawImage(QPoint(0, 0), *m_backdrop);
}

void Wsplash::PushButton1_Action()
{
    Close();
}
