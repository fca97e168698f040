#include "search/WSearch.h"

#include "model/RecordsModule.h"
#include "platform/Application.h"
#include "platform/DefaultButtons.h"
#include "platform/Label.h"
#include "platform/TextField.h"

#include <QPushButton>

WSearch::WSearch()
{
    setFrame(FrameSheet);
    setResizable(false);
    setSize(323, 273);

    m_StaticText1 = new Label(QStringLiteral("Search For..."));
    placeControl(m_StaticText1, 72, 7, 181, 20);
    registerControl(QStringLiteral("StaticText1"), m_StaticText1, 0);
    m_EditField1 = new TextField;
    placeControl(m_EditField1, 17, 34, 291, 22);
    registerControl(QStringLiteral("EditField1"), m_EditField1);
    m_PushButton1 = new QPushButton(QStringLiteral("Search"));
    m_PushButton1->setDefault(true);
    placeControl(m_PushButton1, 208, 225, 80, 20);
    registerControl(QStringLiteral("PushButton1"), m_PushButton1);
    m_PushButton2 = new QPushButton(QStringLiteral("cancel"));
    DefaultButtons::setCancel(m_PushButton2, true);
    placeControl(m_PushButton2, 208, 186, 80, 20);
    registerControl(QStringLiteral("PushButton2"), m_PushButton2);

    connect(m_PushButton1, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton1_Action(); }); });
    connect(m_PushButton2, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton2_Action(); }); });
}

void WSearch::Event_Activate()
{
    m_EditField1->setText(RecordsModule::searchstringtext);
    m_EditField1->setSelStart(0);
    m_EditField1->setSelLength(int(m_EditField1->Text().size()));
}

// An empty text does nothing and leaves the dialog open.
void WSearch::PushButton1_Action()
{
    const QString text = m_EditField1->Text();
    if (text.isEmpty())
        return;
    RecordsModule::searchstringtext = text;
    RecordsModule::searchString = text;
    if (auto *host = dynamic_cast<SearchHost *>(owner()))
        host->searchdo();
    else
        Close();
}

void WSearch::PushButton2_Action()
{
    Close();
}
