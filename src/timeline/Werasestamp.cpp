/*
 * Asks whether to erase a stamp and leaves the answer as a flag in the timeline window, erasing
 * nothing itself. Both buttons write the flag and then close the sheet, while the quit command
 * closes it without touching the flag. The timeline pointer is not owned and must stay valid until
 * the sheet has closed.
 */
#include "timeline/Werasestamp.h"

#include "app/Menu.h"
#include "platform/Application.h"
#include "platform/Arrays.h"
#include "platform/ControlEvents.h"
#include "platform/DefaultButtons.h"
#include "platform/Label.h"
#include "timeline/NewTimelineW.h"

#include <QPushButton>

Werasestamp::Werasestamp(NewTimelineW *timeline) : m_timeline(timeline)
{
    setFrame(FrameSheet);
    setTitle(QStringLiteral("erase stamp"));
    setResizable(false);
    setSize(326, 90);
    StaticText1 = new Label(QStringLiteral("Erase this stamp?"));
    StaticText1->setTextSize(12);
    StaticText1->setTextAlign(Label::AlignCenter);
    placeControl(StaticText1, 42, 6, 244, 29);
    registerControl(QStringLiteral("StaticText1"), StaticText1);
    // Both buttons share row, size and text size; only name, caption and left edge differ.
    auto button = [this](const QString &name, const QString &caption, int left) {
        auto *b = new QPushButton(caption);
        ControlEvents::setTextSize(b, 12);
        placeControl(b, left, 46, 69, 20);
        registerControl(name, b);
        return b;
    };
    PushButton1 = button( QStringLiteral("PushButton1"), QStringLiteral("Yes"), 177);
    PushButton1->setDefault(true);
    PushButton2 = button( QStringLiteral("PushButton2"), QStringLiteral("cancel"), 58);
    DefaultButtons::setCancel(PushButton2, true);
    connect(PushButton1, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton1_Action(); }); });
    connect(PushButton2, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton2_Action(); }); });
    addMenuHandler(QStringLiteral("filequit"), std::function<bool()>([this] { return _filequit_Action(); }));
}

void Werasestamp::PushButton1_Action()
{
    // The flag is set before Close, so the answer is in place for whatever runs once the sheet is
    // gone.
    m_timeline->Stamps_doErase = true;
    Close();
}

void Werasestamp::PushButton2_Action()
{
    m_timeline->Stamps_doErase = false;
    Close();
}

bool Werasestamp::_filequit_Action()
{
    Close();
    return false;
}

void Werasestamp::Event_EnableMenuItems()
{
    // The item is tested because FileQuit may return null.
    if (MenuItem *quit = FileQuit())
        quit->setEnabled(true);
}
