#include "dialogs/WeventStaggarSpacing.h"

#include "picture/NewGraph.h"

#include <QPushButton>

WeventStaggarSpacing::WeventStaggarSpacing(NewGraph *picture) : m_picture(picture)
{
    setFrame(FrameSheet);
    setTitle(QStringLiteral("spacing"));
    setSize(300, 198);
    auto *ok = new QPushButton(QStringLiteral("OK"));
    placeControl(ok, 200, 160, 80, 22);
    connect(ok, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    auto *cancel = new QPushButton(QStringLiteral("cancel"));
    placeControl(cancel, 100, 160, 80, 22);
    connect(cancel, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
}

void WeventStaggarSpacing::Event_Open()
{
    if (m_picture) {
        Slider1 = m_picture->Vspacing;
        Slider2 = m_picture->Hspacing;
    }
}

void WeventStaggarSpacing::PushButton1_Action()
{
    if (m_picture) {
        m_picture->Hspacing = Slider2;
        m_picture->Vspacing = Slider1;
        m_picture->doEventsStaggared();
    }
    Close();
}

void WeventStaggarSpacing::PushButton2_Action()
{
    Close();
}
