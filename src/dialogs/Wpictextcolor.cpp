#include "dialogs/Wpictextcolor.h"

#include "picture/NewGraph.h"

#include <QPushButton>

Wpictextcolor::Wpictextcolor(NewGraph *picture) : m_picture(picture)
{
    setFrame(FrameSheet);
    setTitle(QStringLiteral("Text Colors"));
    setSize(228, 161);
    auto *ok = new QPushButton(QStringLiteral("OK"));
    placeControl(ok, 140, 125, 70, 22);
    connect(ok, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    auto *cancel = new QPushButton(QStringLiteral("Cancel"));
    placeControl(cancel, 50, 125, 70, 22);
    connect(cancel, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
}

void Wpictextcolor::PushButton1_Action()
{
    if (m_picture)
        m_picture->textColorChange(CBevents, CBspans, CBuseRecords, holdcolor);
    Close();
}

void Wpictextcolor::PushButton2_Action()
{
    Close();
}
