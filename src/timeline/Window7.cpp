/*
 * Edits one of two margins, that of the events on a line timeline or that of a circle timeline, in
 * a single sheet. Event_Activate looks at the timeline, then sets the limit, the title and the
 * starting text, so it has to run before OK is handled. OK recognises the kind of margin by the
 * title, checks the number and stores it. Both buttons leave their outcome in the timeline's
 * ithasbeendone before closing; the quit command leaves that flag as it was.
 */
#include "timeline/Window7.h"

#include "app/App.h"
#include "app/Menu.h"
#include "model/RecordsModule.h"
#include "platform/Application.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/CheckBox.h"
#include "platform/DefaultButtons.h"
#include "platform/Dialogs.h"
#include "platform/Keyboard.h"
#include "platform/Label.h"
#include "platform/TextField.h"
#include "platform/TextHelpers.h"
#include "timeline/NewTimelineW.h"

#include <QPushButton>

namespace {

// These titles also carry the sheet's mode: PushButton1_Action takes the events branch only when
// the title equals eventsTitle, and any other title means circles.
const QString eventsTitle = QStringLiteral("margin for events");
const QString circlesTitle = QStringLiteral("margin for circles");

} // namespace

Window7::Window7()
{
    setFrame(FrameSheet);
    setTitle(QStringLiteral("margins for circles"));
    setResizable(false);
    setSize(310, 148);
    CreateControls();
    addMenuHandler(QStringLiteral("filequit"), std::function<bool()>([this] { return _filequit_Action(); }));
}

void Window7::CreateControls()
{
    auto add = [this](auto *control, const char *name, int left, int top, int width, int height) {
        placeControl(control, left, top, width, height);
        registerControl(QString::fromLatin1(name), control);
        return control;
    };
    EditField1 = add(new TextField, "EditField1", 89, 52, 60, 22);
    EditField1->setTextSize(12);
    EditField1->KeyDown = [this](const QString &key) { return EditField1_KeyDown(key); };
    StaticText1 = add(new Label(QStringLiteral("Pixels")), "StaticText1", 159, 53, 60, 20);
    StaticText2 = add(new Label(QStringLiteral("Label:")), "StaticText2", 20, 16, 270, 20);
    StaticText2->setTextAlign(Label::AlignCenter);
    for (Label *l : {StaticText1, StaticText2})
        l->setTextSize(12);
    CBlocked = add(new CheckBox(QStringLiteral("Locked")), "CBlocked", 20, 110, 100, 20);
    CBlocked->setTextSize(12);
    // Stays hidden until Event_Activate finds a line timeline, as the lock concerns event margins
    // only.
    CBlocked->hide();
    CBlocked->setEnabled(false);
    CBlocked->Action = [this] { CBlocked_Action(); };
    PushButton2 = add(new QPushButton(QStringLiteral("Cancel")), "PushButton2", 130, 108, 75, 22);
    PushButton1 = add(new QPushButton(QStringLiteral("OK")), "PushButton1", 215, 108, 75, 22);
    PushButton1->setDefault(true);
    DefaultButtons::setCancel(PushButton2, true);
    // The init-capture copies the method pointer because a lambda cannot capture a structured
    // binding before C++20.
    for (auto [button, method] : {std::pair{PushButton1, &Window7::PushButton1_Action},
                                  std::pair{PushButton2, &Window7::PushButton2_Action}})
        QObject::connect(button, &QPushButton::clicked, this,
                         [this, action = method] { Application::guarded([this, action] { (this->*action)(); }); });
}

// The owner wins if it is a timeline window; otherwise forwhichwindow picks one from the global
// list. With three windows, indexes 0 to 2 are accepted and 3 gives null, so callers test the
// result.
NewTimelineW *Window7::timeline() const
{
    if (auto *shownWithin = dynamic_cast<NewTimelineW *>(owner()))
        return shownWithin;
    const auto &list = RecordsModule::w_timeline;
    if (forwhichwindow < 0 || forwhichwindow > int(ubound(list)))
        return nullptr;
    return list[std::size_t(forwhichwindow)];
}

void Window7::Event_Open()
{
    // Without a menu bar there is no Quit item to enable, so the lookup is skipped.
    if (App::MenuBar())
        deref(FileQuit()).setEnabled(true);
}

bool Window7::Event_KeyDown(const QString &key)
{
    // Command-W counts as Cancel and so also clears ithasbeendone; other keys go to the default
    // and cancel buttons.
    if (Keyboard::CommandKey() && key.compare(QLatin1String("w"), Qt::CaseInsensitive) == 0) {
        PushButton2_Action();
        return true;
    }
    return DefaultButtons::pressFor(surface(), key);
}

bool Window7::_filequit_Action()
{
    Close();
    return false;
}

// The field is editable again at every key; a key that is not a digit
// makes it read-only for this press only.
bool Window7::EditField1_KeyDown(const QString &key)
{
    EditField1->setReadOnly(false);
    const bool digit = key.size() == 1 && key.at(0) >= QLatin1Char('0') && key.at(0) <= QLatin1Char('9');
    // Characters 8 and 127 are the ASCII backspace and delete; the polled key state is a further
    // way to recognise a deletion.
    const bool deleting = key == QString(QChar(8)) || key == QString(QChar(127))
                          || Keyboard::AsyncKeyDown(Keyboard::KeyDelete);
    if (!digit && !deleting)
        EditField1->setReadOnly(true);
    return false;
}

void Window7::Event_Activate()
{
    NewTimelineW *w = timeline();
    if (!w)
        return;
    // Three characters are enough for the event limit of 200, and match the selection length set
    // below.
    EditField1->setLimitText(3);
    if (w->z1isALine) {
        emarginmax = 200;
        StaticText2->setText(QStringLiteral("0 ≤ margin ≤ ") + QString::number(emarginmax));
        setTitle(eventsTitle);
        EditField1->setText(QString::number(w->emarginTop));
        CBlocked->show();
        CBlocked->setEnabled(true);
        // The lock belongs to RecordsModule, not to this window, so every timeline shows the same
        // state.
        CBlocked->setValue(RecordsModule::Emarginslocked);
    } else {
        const int h = w->Ccircle->height(), width = w->Ccircle->width();
        // Half the smaller side less 94 pixels: a canvas 800 wide and 600 high gives 300 - 94 =
        // 206.
        cmarginmax = (h < width ? h : width) / 2 - 94;
        StaticText2->setText(QStringLiteral("20 ≤ margin < ") + QString::number(cmarginmax));
        setTitle(circlesTitle);
        EditField1->setText(QString::number(w->cmargin));
        CBlocked->hide();
        CBlocked->setEnabled(false);
    }
    // The old value is selected whole, so typing replaces it.
    EditField1->setSelStart(0);
    EditField1->setSelLength(3);
    update();
}

// A refused value is said and the sheet closes all the same: the window is
// laid out again with the margin it had.
void Window7::PushButton1_Action()
{
    NewTimelineW *w = timeline();
    const QString text = EditField1->Text();
    // An empty field has to be tested by its text for events, where 0 is a valid margin; for
    // circles the lower limit of 20 already refuses it.
    const double v = Val(text);
    if (Title().compare(eventsTitle, Qt::CaseInsensitive) == 0) {
        if (v < 0 || text.isEmpty())
            Dialogs::MsgBox(QStringLiteral("must be at least 0!"));
        else if (emarginmax < v)
            Dialogs::MsgBox(QStringLiteral("must be less than ") + QString::number(emarginmax));
        else if (w)
            w->emarginTop = int(v);
    } else {
        if (v < 20)
            Dialogs::MsgBox(QStringLiteral("must be greater than 19!"));
        else if (cmarginmax < v)
            Dialogs::MsgBox(QStringLiteral("must be less than") + QString::number(cmarginmax));
        else if (w)
            w->cmargin = int(v);
    }
    // Set outside the branches, so it does not tell whether the margin was accepted.
    if (w)
        w->ithasbeendone = true;
    Close();
}

void Window7::PushButton2_Action()
{
    // The margin was never written, so there is nothing to restore.
    if (NewTimelineW *w = timeline())
        w->ithasbeendone = false;
    Close();
}

void Window7::CBlocked_Action()
{
    // Takes effect at the click rather than at OK, so Cancel does not undo it.
    RecordsModule::Emarginslocked = CBlocked->Value();
    CBlocked->setCaption(CBlocked->Value() ? QStringLiteral("Locked") : QStringLiteral("UnLocked"));
}
