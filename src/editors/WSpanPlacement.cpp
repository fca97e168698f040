#include "editors/WSpanPlacement.h"

#include "app/App.h"
#include "platform/Application.h"
#include "platform/Arrays.h"
#include "platform/DefaultButtons.h"
#include "platform/GroupBox.h"
#include "platform/Keyboard.h"
#include "platform/Label.h"
#include "platform/RadioButton.h"
#include "timeline/NewTimelineW.h"

#include <QKeyEvent>
#include <QPushButton>

WSpanPlacement::WSpanPlacement()
{
    Layout();
    CreateControls();
}

void WSpanPlacement::Layout()
{
    setFrame(FrameSheet);
    setTitle(QString());
    setResizable(false);
    setSize(389, 146);
}

void WSpanPlacement::CreateControls()
{
    const auto label = [this](const QString &text, int index, int left, int top, int width) {
        auto *l = new Label(text);
        l->setTextSize(12);
        placeControl(l, left, top, width, 20);
        registerControl(QStringLiteral("StaticText1"), l, index);
        m_StaticText1.push_back(l);
    };
    label(QStringLiteral("for selective span category drawing..."), 0, 32, 7, 255);

    m_GroupBox1 = new GroupBox;
    m_GroupBox1->setTextSize(12);
    placeControl(m_GroupBox1, 6, 26, 363, 76);
    registerControl(QStringLiteral("GroupBox1"), m_GroupBox1);

    m_RadioButton1 = new RadioButton(QStringLiteral("start on new line (and new inner circle)."));
    m_RadioButton1->setTextSize(12);
    m_GroupBox1->placeInside(m_RadioButton1, 32, 39, 300, 20);
    m_RadioButton1->setValue(true);
    registerControl(QStringLiteral("RadioButton1"), m_RadioButton1);
    m_RadioButton2 = new RadioButton(QStringLiteral("fill in (used lines and circles) where possible."));
    m_RadioButton2->setTextSize(12);
    m_GroupBox1->placeInside(m_RadioButton2, 32, 66, 323, 20);
    registerControl(QStringLiteral("RadioButton2"), m_RadioButton2);

    label(QStringLiteral("you may tab to toggle selection"), 1, 25, 114, 202);

    m_PushButton1 = new QPushButton(QStringLiteral("set"));
    m_PushButton1->setDefault(true);
    placeControl(m_PushButton1, 247, 113, 69, 20);
    registerControl(QStringLiteral("PushButton1"), m_PushButton1);

    setTabOrder(m_RadioButton1, m_RadioButton2);
    setTabOrder(m_RadioButton2, m_PushButton1);
    for (QWidget *c : {static_cast<QWidget *>(this), surface(), static_cast<QWidget *>(m_RadioButton1),
                       static_cast<QWidget *>(m_RadioButton2), static_cast<QWidget *>(m_PushButton1),
                       static_cast<QWidget *>(m_GroupBox1)})
        c->installEventFilter(this);
    connect(m_PushButton1, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton1_Action(); }); });
}

Label *WSpanPlacement::StaticText1(int index) const
{
    return at(m_StaticText1, index);
}

NewTimelineW *WSpanPlacement::timelineWindow() const
{
    // The sheet stays on its timeline while the user works other windows:
    // one activated meanwhile (a click on a list, or the window manager
    // focusing a window that opened just before) stands right behind the
    // sheet once the sheet is active again.
    if (Window *shownWithin = owner())
        return dynamic_cast<NewTimelineW *>(shownWithin);
    for (int i = 0; i < WindowCount(); ++i) {
        if (WindowAt(i) == this)
            return dynamic_cast<NewTimelineW *>(WindowAt(i + 1));
    }
    return nullptr;
}

void WSpanPlacement::Event_Activate()
{
    App::theErrorWindow = QStringLiteral("12");
    if (NewTimelineW *w = timelineWindow()) {
        m_RadioButton1->setValue(w->SpanStartOnNewLine);
        m_RadioButton2->setValue(!m_RadioButton1->Value());
    }
    update();
}

// Without a timeline window behind it the sheet stores nothing anywhere.
void WSpanPlacement::PushButton1_Action()
{
    if (NewTimelineW *w = timelineWindow())
        w->SpanStartOnNewLine = m_RadioButton1->Value();
    Close();
}

void WSpanPlacement::swapChoice()
{
    const bool first = !m_RadioButton1->Value();
    m_RadioButton1->setValue(first);
    m_RadioButton2->setValue(!first);
    update();
}

// Cmd-W and Cmd-. end the sheet unstored. It is closed rather than hidden:
// a hidden sheet is never shown again, and would stay in the window list.
bool WSpanPlacement::Event_KeyDown(const QString &key)
{
    if (Keyboard::CommandKey()
        && (key.compare(QLatin1String("w"), Qt::CaseInsensitive) == 0 || key == QLatin1String("."))) {
        Close();
        return true;
    }
    if (Keyboard::AsyncKeyDown(Keyboard::KeyTab)) {
        swapChoice();
        return false;
    }
    return DefaultButtons::pressFor(surface(), key);
}

bool WSpanPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            const QString text = Keyboard::keyText(*key);
            Application::guarded([&] { Event_KeyDown(text); });
            // The key is not handled: the focus moves on as usual (here,
            // so the key goes no further and is never heard twice).
            focusNextPrevChild(key->key() == Qt::Key_Tab);
            return true;
        }
    }
    return Window::eventFilter(watched, event);
}
