/*
 * Shows one line of text in a small frameless window and tells which font family the system really
 * uses for it.
 */
#include "dialogs/WsplashScreen.h"

#include "platform/TextArea.h"

#include <QFontInfo>
#include <QTextCursor>

WsplashScreen::WsplashScreen()
{
    setFrame(FramePlainBox);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setResizable(false);
    setSize(222, 64);
    CreateControls();
}

void WsplashScreen::CreateControls()
{
    TextArea1 = new TextArea;
    TextArea1->setLineWrapMode(QTextEdit::NoWrap);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette colours = TextArea1->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    TextArea1->setPalette(colours);
    TextArea1->setText(QStringLiteral("ZORV Timelines Loading..."));
    placeControl(TextArea1, 17, 18, 185, 26);
    registerControl(QStringLiteral("TextArea1"), TextArea1);
}

QString WsplashScreen::selectedFontName()
{
    // textCursor() returns a copy, so the selection takes effect only with setTextCursor.
    // Positions 1 to 5 cover "ORV " with its space, so the text must keep at least five
    // characters.
    QTextCursor selection = TextArea1->textCursor();
    selection.setPosition(1);
    selection.setPosition(5, QTextCursor::KeepAnchor);
    TextArea1->setTextCursor(selection);
    // QFontInfo gives the family in use, where the QFont may only name the one asked for.
    return QFontInfo(TextArea1->currentFont()).family();
}
