/*
 * Builds the window in its question form, with the two answer buttons showing and the "ok" button
 * hidden and disabled. An answer travels to the caller through App::Mergedupevents, which the two
 * answer handlers set before they hide the window. ShowNotice swaps the two sets of buttons for
 * one modal show and then swaps them back, so the same instance can serve as a question again.
 */
#include "editors/Wmergedup.h"

#include "app/App.h"
#include "platform/Application.h"
#include "platform/ControlEvents.h"
#include "platform/DefaultButtons.h"
#include "platform/Label.h"

#include <QPointer>
#include <QPushButton>

namespace {

QPushButton *mergeButton(const QString &caption, int size = 12)
{
    auto *b = new QPushButton(caption);
    ControlEvents::setTextSize(b, size);
    return b;
}

} // namespace

Wmergedup::Wmergedup()
{
    setTitle(QStringLiteral("duplicate event dates in merge"));
    setResizable(true);
    setMinimumContentSize(64, 64);
    setMaximumContentSize(32000, 32000);
    setSize(456, 160);

    m_StaticText1 = new Label(QStringLiteral("Label:"));
    m_StaticText1->setTextSize(12);
    m_StaticText1->setMultiline(true);
    placeControl(m_StaticText1, 43, 13, 366, 37);
    registerControl(QStringLiteral("StaticText1"), m_StaticText1);

    m_PushButton1 = mergeButton(QStringLiteral("I will shift the dates"));
    placeControl(m_PushButton1, 243, 123, 172, 20);
    registerControl(QStringLiteral("PushButton1"), m_PushButton1);

    m_PushButton2 = mergeButton(QStringLiteral("Let them be"));
    placeControl(m_PushButton2, 30, 123, 157, 20);
    registerControl(QStringLiteral("PushButton2"), m_PushButton2);

    m_StaticText2 = new Label(QStringLiteral("Duplicate date events are keyed by Green") + QChar(u'\r')
                              + QStringLiteral("in the Events Edit List Window."));
    m_StaticText2->setTextSize(12);
    m_StaticText2->setMultiline(true);
    m_StaticText2->setTextAlign(Label::AlignCenter);
    placeControl(m_StaticText2, 20, 58, 416, 44);
    registerControl(QStringLiteral("StaticText2"), m_StaticText2);

    m_PushButton3 = mergeButton(QStringLiteral("ok"));
    m_PushButton3->setDefault(true);
    m_PushButton3->setEnabled(false);
    m_PushButton3->setVisible(false);
    placeControl(m_PushButton3, 179, 123, 69, 20);
    registerControl(QStringLiteral("PushButton3"), m_PushButton3);

    connect(m_PushButton1, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton1_Action(); }); });
    connect(m_PushButton2, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton2_Action(); }); });
    connect(m_PushButton3, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton3_Action(); }); });
}

void Wmergedup::PushButton1_Action()
{
    // The answer is stored before Hide, because hiding ends the modal show and the caller reads
    // the value next.
    App::Mergedupevents = 1;
    Hide();
}

void Wmergedup::PushButton2_Action()
{
    App::Mergedupevents = 0;
    Hide();
}

// Leaves App::Mergedupevents as it was: a notice gives no answer.
void Wmergedup::PushButton3_Action()
{
    Hide();
}

void Wmergedup::ShowNotice(const QString &text)
{
    m_StaticText1->setText(text);
    // Switches between the forms: true shows the two answers and puts "ok" away, false does the
    // reverse. Visibility and enabling change together for each button.
    const auto answers = [this](bool shown) {
        for (QPushButton *b : {m_PushButton1, m_PushButton2}) {
            b->setVisible(shown);
            b->setEnabled(shown);
        }
        m_PushButton3->setEnabled(!shown);
        m_PushButton3->setVisible(!shown);
    };
    answers(false);
    // The modal show runs events, during which the window can be deleted. The QPointer then turns
    // null, and the buttons are restored only on a window that still exists and was not closed.
    const QPointer<Wmergedup> self(this);
    ShowModal();
    if (self && !isClosed())
        answers(true);
}

bool Wmergedup::Event_KeyDown(const QString &key)
{
    return DefaultButtons::pressFor(surface(), key);
}
