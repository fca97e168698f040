// The Print Settings window: what activation shows, what "Yes" and "No"
// store, the page-flow boxes, Alt+Return, and Quit while it is shown.

#include "PrintingFixture.h"

#include "platform/CheckBox.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/Slider.h"
#include "platform/TextField.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

using namespace PrintingModule;

// Drives Window4 through its own controls and compares the result with PrintingModule's global
// values. Activation loads the controls from these values, the two answers write them back, and
// PrintDataForTimelines tells whether the answer was Yes. Window4 is a single shared instance, so
// a second call of shown() refers to the same window and reloads it, and a test resets by hand
// what an earlier answer may have left in it. The fixture puts the global values back to their
// start before and after each test.
class PrintSettings : public PrintingFixture {
protected:
    // The window as a print command shows it: on screen and activated.
    static Window4 &shown(bool fromPicture = false)
    {
        // isfrompicture has to be set before activation, which chooses between the picture's and
        // the timeline's form of the window by it.
        Window4 *w = Window4::Instance();
        w->isfrompicture = fromPicture;
        w->Show();
        w->Event_Activate();
        return *w;
    }
};

TEST_F(PrintSettings, AboveThreeQuartersOfThePageTheTextCannotShareIt)
{
    // A magnification of 0.5 is under the limit and placement 0,0 is a corner, so both boxes start
    // enabled.
    psamepage = pwrap = true;
    PVplacement = phPlacement = 0;
    pmagnification = 0.5;
    Window4 &w = shown();
    EXPECT_TRUE(w.Cbsamepage->isEnabled());
    EXPECT_TRUE(w.Cbwrap->isEnabled());
    w.Slider1->setValue(76);
    EXPECT_FALSE(w.Cbsamepage->isEnabled());
    EXPECT_FALSE(w.Cbwrap->isEnabled());
    EXPECT_TRUE(w.Cbsamepage->Value()) << "the check marks stay";
    // Yes stores a disabled box as false even though its check mark is still set; otherwise the
    // layout would get a setting the window does not allow.
    w.PushButton1_Action();
    EXPECT_FALSE(psamepage);
    EXPECT_FALSE(pwrap);
    EXPECT_DOUBLE_EQ(pmagnification, 0.76);
    EXPECT_TRUE(PrintDataForTimelines);

    // The same window as w: activation turns the stored 0.76 back into 76.
    Window4 &again = shown();
    EXPECT_EQ(again.Slider1->Value(), 76);
    again.Slider1->setValue(75);
    EXPECT_TRUE(again.Cbsamepage->isEnabled()) << "back at 75: at once";
}

TEST_F(PrintSettings, WrapIsOfferedOnlyBesideAPictureAtTheSides)
{
    pmagnification = 0.5;
    struct Case {
        int v, h;
        // Placement 1 is the middle in either direction. Wrap needs both off the middle: 2,2
        // allows it, while 1,0 and 0,1 each have one in the middle.
        bool wrap;
    } const cases[] = {{0, 0, true}, {2, 2, true}, {1, 0, false}, {0, 1, false}, {1, 1, false}};
    for (const Case &c : cases) {
        PVplacement = c.v;
        phPlacement = c.h;
        Window4 &w = shown();
        EXPECT_EQ(w.Cbwrap->isEnabled(), c.wrap) << c.v << "," << c.h << " at activation";
        EXPECT_TRUE(w.Cbsamepage->isEnabled());
        // These clicks leave the middle in both directions whatever the case began with, so the
        // box has to follow the buttons and not just the values read at activation.
        w.rbvert[0]->setValue(true);
        w.Rbhor[2]->setValue(true);
        EXPECT_TRUE(w.Cbwrap->isEnabled()) << "clicked off the middle";
        w.rbvert[1]->setValue(true);
        EXPECT_FALSE(w.Cbwrap->isEnabled()) << "clicked to the centre";
        // No stores the placement too, here 1 and 2 from the clicks; the next round overwrites
        // both before it shows the window again.
        w.PushButton2_Action();
        EXPECT_EQ(PVplacement, 1);
        EXPECT_EQ(phPlacement, 2);
    }
}

TEST_F(PrintSettings, NoStoresAllButTheTextLayoutAndTheTitleShowsTheResolution)
{
    theVRdpi = 300;
    // The three layout values start true and their boxes are cleared below, so a No that stored
    // them would show.
    ptwocolumns = psamepage = pwrap = true;
    pmargins = 0.5f;
    Window4 &w = shown();
    EXPECT_EQ(w.Title(), QStringLiteral("Printing at 300 dpi"));
    EXPECT_EQ(w.Pmmargins->Text(), QStringLiteral("1/2"));
    w.Pmmargins->setListIndex(2);
    w.CBtwocolumns->setValue(false);
    w.Cbsamepage->setValue(false);
    w.Cbwrap->setValue(false);
    w.EFtitle->setText(QStringLiteral("My title"));
    w.CBnotes->setValue(false);
    w.PushButton2_Action();
    EXPECT_FALSE(PrintDataForTimelines);
    EXPECT_TRUE(ptwocolumns);
    EXPECT_TRUE(psamepage);
    EXPECT_TRUE(pwrap);
    EXPECT_FLOAT_EQ(pmargins, 1.0f);
    EXPECT_EQ(ptitle, QStringLiteral("My title"));
    EXPECT_FALSE(pusenotes);
    // The fixture starts printsize at 0, so this value comes from the item that activation
    // selected.
    EXPECT_EQ(printsize, GraphicsModule::FontSpanSize) << "the size item of the span-name size";
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.isfrompicture);
}

TEST_F(PrintSettings, AltReturnAnswersNo)
{
    Window4 &w = shown();
    // A true left from an earlier answer would pass the check below without any key being handled.
    w.answered = false;
    {
        // Return and Alt+Return arrive with the same text, so the handler can tell them apart only
        // by the keys held down. The block limits the held Alt to this call; still down, it would
        // turn the plain Return below into a No.
        HeldKeys keys({Qt::Key_Alt, Qt::Key_Return});
        EXPECT_TRUE(w.Event_KeyDown(QStringLiteral("\r"))) << "handled: the Return presses nothing more";
    }
    EXPECT_TRUE(w.answered);
    EXPECT_FALSE(PrintDataForTimelines) << "no Yes after the No";
    EXPECT_FALSE(w.isVisible());

    // A plain Return is "Yes".
    Window4 &again = shown();
    {
        HeldKeys keys({Qt::Key_Return});
        again.Event_KeyDown(QStringLiteral("\r"));
    }
    EXPECT_TRUE(PrintDataForTimelines);
}

// From the keyboard: Return answers "Yes" once, however many layers hear
// the key; Escape backs out as the close box does: the sheet goes, nothing
// is stored and the question stays unanswered.
TEST_F(PrintSettings, KeysFromTheKeyboardAnswerOnceAndEscapeBacksOut)
{
    // Sends a real key event to the widget with the focus, so the key takes Qt's way up from the
    // child to the window, which a direct call of Event_KeyDown leaves out. The key is also held,
    // for code that asks the keyboard state.
    const auto type = [](Window4 &w, Qt::Key key, const QString &text) {
        HeldKeys keys({key});
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w.focusWidget() ? w.focusWidget() : &w, &press);
    };
    Window4 &w = shown();
    int yes = 0;
    // Counts the clicks themselves, since storing the same values twice would leave no other
    // trace. The connection is cut afterwards because it captures the local yes by reference and
    // the window outlives the test.
    const QMetaObject::Connection counting = QObject::connect(w.PushButton1, &QPushButton::clicked, [&yes] { ++yes; });
    PrintDataForTimelines = false;
    type(w, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(yes, 1) << "the Return pressed Yes more than once";
    EXPECT_TRUE(PrintDataForTimelines);
    EXPECT_FALSE(w.isVisible());
    QObject::disconnect(counting);

    Window4 &again = shown();
    again.answered = false;
    PrintDataForTimelines = false;
    // Stored, this would make pmagnification 0.4; the 0.99 expected below is the value from
    // before.
    again.Slider1->setValue(40);
    type(again, Qt::Key_Escape, QString(QChar(27)));
    EXPECT_TRUE(again.isClosed()) << "Escape left the sheet on screen";
    EXPECT_FALSE(again.answered);
    EXPECT_FALSE(PrintDataForTimelines);
    EXPECT_DOUBLE_EQ(pmagnification, 0.99) << "Escape stored the settings";
}

TEST_F(PrintSettings, TheFontMenuSelectsTheRecordNamesFontUnlessItIsTheFirst)
{
    const QStringList families = QFontDatabase::families();
    ASSERT_GE(families.size(), 3);
    // Different families tell the sources apart: index 2 can come only from the system font, index
    // 1 only from the record names' font.
    ParametersModule::system_font = families[2];
    GraphicsModule::fontnames = families[0];
    Window4 &w = shown();
    EXPECT_EQ(w.Pmfont->ListCount(), families.size());
    EXPECT_EQ(w.Pmfont->ListIndex(), 2) << "the first font: the system font instead";
    // Upper case finds the family all the same, and Yes stores the name as the menu spells it.
    GraphicsModule::fontnames = families[1].toUpper();
    shown();
    EXPECT_EQ(w.Pmfont->ListIndex(), 1);
    w.PushButton1_Action();
    EXPECT_EQ(printfont, families[1]);
}

// The font popup shows the family chosen whole (a long one such as "DejaVu
// Sans" included) and stays clear of the size popup beside it.
TEST_F(PrintSettings, TheFontPopupShowsItsFamilyWhole)
{
    GraphicsModule::fontnames = QStringLiteral("DejaVu Sans");
    Window4 &w = shown();
    PopupMenu &font = *w.Pmfont;
    ASSERT_EQ(font.Text(), QStringLiteral("DejaVu Sans"));
    QStyleOptionComboBox option;
    // The style is asked for the text area, since the frame and arrow take part of the popup's
    // width.
    option.initFrom(&font);
    option.currentText = font.Text();
    const QRect field = font.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &font);
    EXPECT_GE(field.width() - 2, font.fontMetrics().horizontalAdvance(font.Text())); // less the label's own inset
    EXPECT_LT(font.geometry().right(), w.PMsize->x());
    EXPECT_GT(font.x(), w.CBcolors[0]->geometry().right());
}

TEST_F(PrintSettings, APictureShowsItsTextOptionsFixedAndStoresThem)
{
    // Both start true, so the false values after Yes must come from the picture's options set
    // below.
    ptime = pdescriptions = true;
    Window4 *w = Window4::Instance();
    w->addtext = false;
    w->ngdisplaytime = false;
    shown(true);
    EXPECT_FALSE(w->CBtime->isEnabled());
    EXPECT_FALSE(w->CBdescriptions->isEnabled());
    EXPECT_FALSE(w->Pmfont->isEnabled());
    EXPECT_EQ(w->Pmfont->ListCount(), 0);
    EXPECT_FALSE(w->PMsize->isEnabled());
    EXPECT_FALSE(w->CBcolors[1]->isEnabled());
    EXPECT_TRUE(w->CBtwocolumns->isEnabled());
    w->PushButton1_Action();
    EXPECT_FALSE(ptime);
    EXPECT_FALSE(pdescriptions);
    // The font menu is empty for a picture, so Yes stores an empty font name.
    EXPECT_TRUE(printfont.isEmpty());

    // What the picture's print disabled and emptied has to be brought back in the same window. The
    // time box stays off because the picture's Yes stored ptime as false.
    shown(false);
    EXPECT_TRUE(w->PMsize->isEnabled()) << "a timeline print after a picture's";
    EXPECT_TRUE(w->CBtime->isEnabled());
    EXPECT_FALSE(w->CBtime->Value());
    EXPECT_GT(w->Pmfont->ListCount(), 0);
}

TEST_F(PrintSettings, CaptionsFollowTheirBoxes)
{
    Window4 &w = shown();
    w.CBcolors[1]->setValue(true);
    EXPECT_EQ(w.CBcolors[1]->Caption(), QStringLiteral("Month Names"));
    w.CBcolors[1]->setValue(false);
    EXPECT_EQ(w.CBcolors[1]->Caption(), QStringLiteral("Month Numbers"));
    w.CbnotesTop->setValue(false);
    EXPECT_EQ(w.CbnotesTop->Caption(), QStringLiteral("last"));
    EXPECT_EQ(w.EditField1->isVisible(), false);
}

} // namespace
