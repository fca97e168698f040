/*
 * Shows two parsing settings of RecordsModule and writes each one back as soon as its control
 * changes. The constructor lays out the sheet, creates the controls, loads them from the settings
 * and only then attaches the handlers. The two radio buttons stand for a single boolean,
 * parse_abbSeting, so each handler sets the other button as well as the setting. There is nothing
 * to apply or undo on closing.
 */
#include "editors/WrecordsDateParsing.h"

#include "model/RecordsModule.h"
#include "platform/Application.h"
#include "platform/CheckBox.h"
#include "platform/DefaultButtons.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/RadioButton.h"

#include <QPushButton>

WrecordsDateParsing::WrecordsDateParsing()
{
    Layout();
    CreateControls();
}

void WrecordsDateParsing::Layout()
{
    setFrame(FrameSheet);
    setTitle(QStringLiteral("Untitled"));
    setResizable(false);
    setMinimumContentSize(64, 64);
    setMaximumContentSize(32000, 32000);
    setSize(300, 234);
}

// The settings are read here and nowhere else in the class, so a sheet that is already open does
// not follow a change made elsewhere.
void WrecordsDateParsing::CreateControls()
{
    m_GroupBox1 = new GroupBox(QStringLiteral("abbreviations ( = {/.-} )"));
    m_GroupBox1->setTextSize(12);
    placeControl(m_GroupBox1, 53, 14, 193, 95);
    registerControl(QStringLiteral("GroupBox1"), m_GroupBox1);

    m_RadioButton1 = new RadioButton(QStringLiteral("mm/dd/yy"));
    m_RadioButton1->setTextSize(12);
    m_GroupBox1->placeInside(m_RadioButton1, 83, 44, 121, 20);
    registerControl(QStringLiteral("RadioButton1"), m_RadioButton1);
    m_RadioButton2 = new RadioButton(QStringLiteral("dd/mm/yy"));
    m_RadioButton2->setTextSize(12);
    m_GroupBox1->placeInside(m_RadioButton2, 83, 76, 93, 21);
    registerControl(QStringLiteral("RadioButton2"), m_RadioButton2);

    m_CheckBox1 = new CheckBox(QStringLiteral("Check nonEnglish months"));
    m_CheckBox1->setTextSize(12);
    placeControl(m_CheckBox1, 37, 121, 225, 20);
    registerControl(QStringLiteral("CheckBox1"), m_CheckBox1);

    m_StaticText1 = new Label(
        QStringLiteral("(Currently supported:   Danish, Finish, French, German, Italian, Norwegian, Portuguese, "
                       "Spanish, Swedish:\rSend requests with numbered [1st to 12th] month list.)"));
    // The text holds a carriage return and is longer than one row of the sheet, so the label has
    // to allow several lines.
    m_StaticText1->setMultiline(true);
    m_StaticText1->setTextAlign(Label::AlignCenter);
    m_StaticText1->setTextSize(10);
    placeControl(m_StaticText1, 6, 153, 286, 48);
    registerControl(QStringLiteral("StaticText1"), m_StaticText1);

    m_PushButton1 = new QPushButton(QStringLiteral("OK"));
    m_PushButton1->setDefault(true);
    placeControl(m_PushButton1, 103, 203, 80, 20);
    registerControl(QStringLiteral("PushButton1"), m_PushButton1);

    // The settings in force, loaded before the handlers are bound so that
    // showing them writes nothing back.
    (RecordsModule::parse_abbSeting ? m_RadioButton1 : m_RadioButton2)->setValue(true);
    m_CheckBox1->setValue(RecordsModule::parse_checkForeign);

    m_RadioButton1->Action = [this] { RadioButton1_Action(); };
    m_RadioButton2->Action = [this] { RadioButton2_Action(); };
    m_CheckBox1->Action = [this] { CheckBox1_Action(); };
    connect(m_PushButton1, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton1_Action(); }); });
}

// Whichever button the user turns on, the two end opposite each other and
// the setting is true exactly when "mm/dd/yy" is on.
void WrecordsDateParsing::RadioButton1_Action()
{
    const bool on = m_RadioButton1->Value();
    // Should this call run the other button's handler, the result is the same: with "mm/dd/yy" on,
    // the other button reads false and stores !false, which is true again.
    m_RadioButton2->setValue(!on);
    RecordsModule::parse_abbSeting = on;
}

void WrecordsDateParsing::RadioButton2_Action()
{
    const bool on = m_RadioButton2->Value();
    m_RadioButton1->setValue(!on);
    // The setting is phrased for month first, so this button stores its opposite: "dd/mm/yy" on
    // gives false.
    RecordsModule::parse_abbSeting = !on;
}

// Independent of the date order: only the flag for foreign month names changes.
void WrecordsDateParsing::CheckBox1_Action()
{
    RecordsModule::parse_checkForeign = m_CheckBox1->Value();
}

void WrecordsDateParsing::PushButton1_Action()
{
    // The handlers above have already stored every change, so closing by another way keeps the
    // same settings.
    Close();
}

bool WrecordsDateParsing::Event_KeyDown(const QString &key)
{
    return DefaultButtons::pressFor(surface(), key);
}
