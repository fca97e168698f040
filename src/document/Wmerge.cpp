/*
 * Builds the category clash dialog in code and turns its two buttons into an answer. The
 * constructor sets up the window, then creates, places and registers the controls and connects the
 * buttons. A press runs its handler, which records the choice in isamerge, sets answered and hides
 * the window, so the fields stay readable for the opener. Renaming is refused while the two names
 * match; merging has no such condition.
 */
#include "document/Wmerge.h"

#include "platform/Application.h"
#include "platform/Color.h"
#include "platform/ControlEvents.h"
#include "platform/Dialogs.h"
#include "platform/Label.h"
#include "platform/ShapeControl.h"
#include "platform/TextField.h"

#include <QPushButton>

namespace {

Rectangle *swatch()
{
    auto *r = new Rectangle;
    // White is only the starting fill, until the merge puts in a category's colour; the border
    // keeps a white swatch visible.
    r->setFillColor(RGB(255, 255, 255));
    r->setBorderWidth(1);
    r->setBorderColor(RGB(0, 0, 0));
    return r;
}

TextField *nameField()
{
    auto *f = new TextField;
    f->setTextSize(12);
    return f;
}

Label *mergeLabel(const QString &text)
{
    auto *l = new Label(text);
    l->setTextSize(12);
    return l;
}

} // namespace

Wmerge::Wmerge()
{
    Layout();
    CreateControls();
}

void Wmerge::Layout()
{
    setTitle(QStringLiteral("Untitled"));
    setResizable(true);
    setMinimumContentSize(64, 64);
    setMaximumContentSize(32000, 32000);
    setSize(459, 231);
}

void Wmerge::CreateControls()
{
    m_StaticText1 = mergeLabel(QStringLiteral("file to merge"));
    placeControl(m_StaticText1, 13, 14, 416, 20);
    registerControl(QStringLiteral("StaticText1"), m_StaticText1);

    m_EditField1 = nameField();
    placeControl(m_EditField1, 46, 46, 171, 22);
    registerControl(QStringLiteral("EditField1"), m_EditField1);

    m_Rectangle1 = swatch();
    placeControl(m_Rectangle1, 258, 46, 44, 22);
    registerControl(QStringLiteral("Rectangle1"), m_Rectangle1);

    m_EditField2 = nameField();
    placeControl(m_EditField2, 45, 114, 171, 22);
    registerControl(QStringLiteral("EditField2"), m_EditField2);

    m_Rectangle2 = swatch();
    placeControl(m_Rectangle2, 257, 114, 44, 22);
    registerControl(QStringLiteral("Rectangle2"), m_Rectangle2);

    m_StaticText2 = mergeLabel(QStringLiteral("Open file:"));
    placeControl(m_StaticText2, 13, 77, 408, 30);
    registerControl(QStringLiteral("StaticText2"), m_StaticText2);

    m_PushButton1 = new QPushButton(QStringLiteral("rename category"));
    ControlEvents::setTextSize(m_PushButton1, 12);
    placeControl(m_PushButton1, 46, 166, 177, 20);
    registerControl(QStringLiteral("PushButton1"), m_PushButton1);

    m_PushButton2 = new QPushButton(QStringLiteral("merge category"));
    ControlEvents::setTextSize(m_PushButton2, 12);
    placeControl(m_PushButton2, 265, 166, 146, 20);
    registerControl(QStringLiteral("PushButton2"), m_PushButton2);

    // The carriage return breaks the text into two lines, so the label has to be multiline.
    m_StaticText3 = mergeLabel(QStringLiteral("This would be ") + QChar(u'\r') + QStringLiteral("merged category."));
    m_StaticText3->setMultiline(true);
    placeControl(m_StaticText3, 325, 113, 120, 30);
    registerControl(QStringLiteral("StaticText3"), m_StaticText3);

    connect(m_PushButton1, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton1_Action(); }); });
    connect(m_PushButton2, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton2_Action(); }); });
}

// Two names equal but for letter case cannot both stay: nothing is stored
// and the user edits either field and presses again.
void Wmerge::PushButton1_Action()
{
    // The texts are read at the press, so edits in either field count: "Work" against "work"
    // compares as 0 and is refused, as are two empty fields, while "Work" against "Work 2" passes.
    if (m_EditField1->Text().compare(m_EditField2->Text(), Qt::CaseInsensitive) == 0) {
        Dialogs::MsgBox(QStringLiteral("can't have same name"), this);
        return;
    }
    // Both flags are set before hiding, so the answer is complete when the modal showing ends.
    isamerge = false;
    answered = true;
    Hide();
}

// Needs no name check: matching names are the very case the dialog is opened for.
void Wmerge::PushButton2_Action()
{
    isamerge = true;
    answered = true;
    Hide();
}
