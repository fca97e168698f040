#pragma once
// A started application with an empty document and the span editor made:
// the menu bar, the placement table and the main timeline window are all
// there. Spans are stored through the editor's own MakeTheSpanRecord, the
// way the database window stages them.

#include "EditorTestSupport.h"
#include "app/App.h"
#include "EditorFixture.h"
#include "editors/DateInputCC.h"
#include "editors/Window2.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_prompts.h"
#include "model/ZORVtimezone.h"
#include "platform/Arrays.h"
#include "platform/CheckBox.h"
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

class SpanEditorFixture : public EditorFixture<Window2> {
protected:
    void TearDown() override
    {
        RecordsModule::DatabaseScount = 0;
        EditorFixture::TearDown();
    }

    // Stores a span as the database window would and returns its index.
    int addSpan(const QString &start, const QString &end, const QString &name = QStringLiteral("s"),
                const std::shared_ptr<ZORVtimezone> &tz = nullptr, int category = 0)
    {
        using namespace RecordsModule;
        if (ubound(Sstring) < Scount + 1)
            SpansRedimension(0);
        editor->HoldSstring1 = start;
        editor->HoldSstring2 = end;
        editor->thename = name;
        editor->thetext = QString();
        editor->thecolor = Color(1, 2, 3);
        editor->thecategory = category;
        editor->holdTZ = tz;
        ++Scount;
        editor->MakeTheSpanRecord(Scount);
        editor->holdTZ.reset();
        return Scount;
    }

    // n spans starting in years 1001.. and ending a year later.
    void addSpans(int n)
    {
        for (int i = 1; i <= n; ++i)
            addSpan(QString::number(1000 + i) + ",01,01,00,00,00", QString::number(1001 + i) + ",01,01,00,00,00",
                    "s" + QString::number(i));
    }

    // Both boxes from record date strings, as the user would set them.
    void setDates(const QString &start, const QString &end)
    {
        editor->HoldSstring1 = start;
        editor->HoldSstring2 = end;
        editor->Sfilldatafields();
    }

    static QString shown(const DateInputCC *b) { return EditorTest::shownDate(b); }

    static std::vector<int> sortedSpans()
    {
        using namespace RecordsModule;
        return std::vector<int>(Ssorted.begin() + 1, Ssorted.begin() + Scount + 1);
    }
};
