#pragma once
// ZORV_SHOTS=<folder> keeps a picture of a sheet over the window it serves,
// to look at: the window's picture with the sheet's drawn where it stands.

#include "platform/Window.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>

inline void keepSheetShot(Window &sheet, Window &owner, const QString &name)
{
    const QString shots = qEnvironmentVariable("ZORV_SHOTS");
    if (shots.isEmpty())
        return;
    QCoreApplication::processEvents();
    QPixmap picture = owner.grab();
    QPainter painter(&picture);
    painter.drawPixmap(sheet.geometry().topLeft() - owner.geometry().topLeft(), sheet.grab());
    painter.end();
    picture.save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
}
