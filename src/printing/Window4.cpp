#include "printing/Window4.h"

#include "printing/PrintingModule.h"

#include <QPushButton>

Window4::Window4()
{
    setFrame(FrameSheet);
    setTitle(QStringLiteral("Print Settings"));
    setSize(400, 200);
    auto *yes = new QPushButton(QStringLiteral("Yes"));
    placeControl(yes, 300, 160, 80, 22);
    connect(yes, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    auto *no = new QPushButton(QStringLiteral("No"));
    placeControl(no, 200, 160, 80, 22);
    connect(no, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
}

void Window4::store(bool withText)
{
    PrintingModule::PrintDataForTimelines = withText;
    PrintingModule::ptitle = EFtitle;
    if (isfrompicture) {
        PrintingModule::ptime = ngdisplaytime;
        PrintingModule::pdescriptions = addtext;
    }
    isfrompicture = false;
    answered = true;
    Hide();
}

void Window4::PushButton1_Action()
{
    store(true);
}

void Window4::PushButton2_Action()
{
    store(false);
}
