#pragma once
// A started application with an empty document and the event editor made:
// the menu bar, the date matchers, the placement table and the main
// timeline window are all there. Events are stored through the editor's
// own MakeRecord, the way the database window stages them.

#include "EditorTestSupport.h"
#include "EditorFixture.h"
#include "editors/DateInputCC.h"
#include "editors/Window1.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule_prompts.h"
#include "model/RecordsModule.h"
#include "model/ZORVtimezone.h"
#include "platform/Arrays.h"
#include "platform/Date.h"
#include "platform/Label.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ShapeControl.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"
#include "platform/TimeControl.h"

#include <QPushButton>

class EventEditorFixture : public EditorFixture<Window1> {
protected:
    void TearDown() override
    {
        App::dupevents.assign(11, 0);
        App::dupcount = 0;
        App::Mergedupevents = 0;
        RecordsModule::DatabaseEcount = 0;
        EditorFixture::TearDown();
    }

    // Stores an event as the database window would and returns its index.
    int addEvent(const QString &date, const QString &name = QStringLiteral("e"),
                 const std::shared_ptr<ZORVtimezone> &tz = nullptr, int category = 0)
    {
        using namespace RecordsModule;
        if (ubound(Estring) < Ecount + 1)
            EventsRedimension(0);
        editor->HoldEstring = date;
        editor->thename = name;
        editor->thetext = QString();
        editor->thecolor = Color(1, 2, 3);
        editor->thecategory = category;
        editor->holdTZ = tz;
        ++Ecount;
        editor->MakeRecord(Ecount);
        editor->holdTZ.reset();
        return Ecount;
    }

    // Year digits, era and the rest of a record date string into the date box.
    void setDate(const QString &date) { editor->setEventDate(date, true); }

    // What the date box shows (EditorTest::shownDate).
    QString shownDate() const
    {
        return EditorTest::shownDate(editor->datebox);
    }

    static std::vector<int> sortedEvents()
    {
        using namespace RecordsModule;
        return std::vector<int>(Esorted.begin() + 1, Esorted.begin() + Ecount + 1);
    }
};
