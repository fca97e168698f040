/*
 * Builds a fixed-size modal window once, in the constructor, and refills its figure labels from
 * the document's shared state at each activation. Fixed texts and figures go through the same
 * label builder, which keeps the raw text in a property beside the shown text. The date and length
 * texts are static functions working on comma-separated date strings, so they need no window.
 * Activation reads the end label back to decide about the length, so the labels must be filled in
 * that order.
 */
#include "app/AboutZOR.h"

#include "platform/TextChars.h"

#include "app/App.h"
#include "app/MakerContact.h"
#include "dialogs/Wsplash.h"
#include "model/DateFields.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_dates.h"
#include "platform/Application.h"
#include "platform/Arrays.h"
#include "platform/Keyboard.h"
#include "platform/WebBrowser.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using DateFields::field;

namespace {

using TextChars::CR;
// Key of the Qt dynamic property that setFigure writes and figure() reads; both must use the same
// one.
const char *const figureProperty = "figure";

// The program's fonts are the system font in the size each control asks for.
template <class W> W *sizedText(W *w, int size)
{
    // Size 0 leaves the control's default font size alone, as for PushButton3.
    if (size > 0) {
        QFont f = w->font();
        f.setPointSize(size);
        w->setFont(f);
    }
    return w;
}

// Puts a figure on a label; Qt shows a carriage return as a blank, so the
// label shows line feeds while the figure itself keeps what the program set.
void setFigure(QLabel *label, const QString &text)
{
    label->setProperty(figureProperty, text);
    // replace() edits in place, so it works on a copy and the property keeps its carriage returns.
    label->setText(QString(text).replace(CR, QLatin1Char('\n')));
}

} // namespace

AboutZOR::AboutZOR()
{
    Layout();
    CreateControls();
}

void AboutZOR::Layout()
{
    setTitle(QStringLiteral("About ZORV"));
    setFrame(FrameDocument);
    // The controls are placed at absolute positions meant for this size, so a change here means
    // checking the coordinates in CreateControls.
    setResizable(false);
    setSize(298, 455);
    setMenuBarVisible(true);
}

// Passes no name to figureLabel, so the label is registered once, here, under the shared name plus
// its index. The index must lie in 0 to 13: the vector is made with 14 entries and this subscript
// is not checked.
QLabel *AboutZOR::fixedText(int index, const QString &text, int left, int top, int width, int height, int size)
{
    QLabel *l = figureLabel(nullptr, left, top, width, height, size);
    setFigure(l, text);
    registerControl(QStringLiteral("StaticText1"), l, index);
    m_StaticText1[std::size_t(index)] = l;
    return l;
}

QLabel *AboutZOR::figureLabel(const char *name, int left, int top, int width, int height, int size)
{
    auto *l = sizedText(new QLabel, size);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    // The palette is edited as a copy and set back; the text stays black whatever the system's
    // colour scheme.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    setFigure(l, QString());
    placeControl(l, left, top, width, height);
    if (name)
        registerControl(QLatin1String(name), l);
    return l;
}

QPushButton *AboutZOR::button(const char *name, const QString &caption, int left, int top, int width, int height,
                              int size)
{
    auto *b = sizedText(new QPushButton(caption), size);
    b->setFocusPolicy(Qt::StrongFocus);
    placeControl(b, left, top, width, height);
    registerControl(QLatin1String(name), b);
    return b;
}

// The index identifies a fixed text, not the order of creation: 2 is made before 1, and 3 after 9.
void AboutZOR::CreateControls()
{
    m_PushButton1 = button("PushButton1", QStringLiteral("ok"), 216, 410, 69, 20, 12);
    m_PushButton1->setDefault(true);
    connect(m_PushButton1, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton1_Action(); }); });

    fixedText(0, QStringLiteral("ZORVtimelines"), 35, 14, 100, 20, 12);
    fixedText(2, QStringLiteral("by the maker"), 35, 35, 100, 20, 12);
    fixedText(1, QStringLiteral("v.    0.9.7.2.1.0.0"), 126, 14, 119, 20, 12);

    m_Separator1 = new QFrame;
    m_Separator1->setFrameShape(QFrame::HLine);
    m_Separator1->setFrameShadow(QFrame::Sunken);
    // Lets the line take part in the Tab chain set at the end of this method.
    m_Separator1->setFocusPolicy(Qt::TabFocus);
    placeControl(m_Separator1, 51, 111, 187, 4);
    registerControl(QStringLiteral("Separator1"), m_Separator1);

    fixedText(4, QStringLiteral("file info for :"), 6, 119, 61, 20, 10);
    m_STfilename = figureLabel("STfilename", 79, 119, 212, 20, 10);
    fixedText(5, QStringLiteral("start date:"), 6, 139, 61, 20, 10);
    m_STstartdate = figureLabel("STstartdate", 62, 139, 216, 20, 10);
    STstartdate_Open();
    fixedText(6, QStringLiteral("end date:"), 11, 159, 45, 20, 10);
    m_STenddate = figureLabel("STenddate", 62, 159, 207, 20, 10);
    fixedText(7, QStringLiteral("Length:"), 6, 188, 50, 20, 10);
    m_STlength = figureLabel("STlength", 51, 188, 240, 40, 10);
    // The length text has two lines, hence the double height of 40; wrapping lets a long first
    // line continue below.
    m_STlength->setWordWrap(true);
    fixedText(8, QStringLiteral("number of Events: "), 6, 235, 103, 20, 10);
    m_STevents = figureLabel("STevents", 102, 235, 105, 20, 10);
    fixedText(9, QStringLiteral("number of Spans:"), 6, 262, 92, 20, 10);
    m_STspans = figureLabel("STspans", 102, 262, 105, 20, 10);
    fixedText(3, MakerContact::host(), 35, 57, 234, 20, 12);
    fixedText(10, QStringLiteral("number of event categories:"), 6, 290, 145, 20, 10);
    fixedText(11, QStringLiteral("number of span categories:"), 6, 318, 135, 20, 10);
    m_STecat = figureLabel("STecat", 159, 290, 100, 20, 10);
    m_STscat = figureLabel("STscat", 159, 318, 100, 20, 9);

    m_PushButton2 = button("PushButton2", QStringLiteral("check for\nupdates"), 104, 400, 98, 41, 12);
    connect(m_PushButton2, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton2_Action(); }); });

    fixedText(12, QStringLiteral("number of notes:"), 6, 345, 90, 20, 10);
    fixedText(13, QStringLiteral("Media Files:"), 7, 368, 65, 20, 10);
    m_STnotes = figureLabel("STnotes", 99, 345, 100, 20, 10);
    m_STmedia = figureLabel("STmedia", 76, 368, 150, 20, 10);

    m_PushButton3 = button("PushButton3", QStringLiteral("Reliable?"), 12, 413, 80, 20, 0);
    connect(m_PushButton3, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton3_Action(); }); });

    // Each call links two existing controls, so the chain comes after they have been made and
    // placed.
    setTabOrder(m_PushButton1, m_Separator1);
    setTabOrder(m_Separator1, m_PushButton2);
    setTabOrder(m_PushButton2, m_PushButton3);
}

QLabel *AboutZOR::StaticText1(int index) const
{
    return at(m_StaticText1, index);
}

QString AboutZOR::figure(const QLabel *label)
{
    // Reads the property, not text(), which would give line feeds where the program set carriage
    // returns.
    return deref(label).property(figureProperty).toString();
}

QString AboutZOR::fileText()
{
    // A file name wins even when there are unsaved changes; the changed flag matters just for a
    // document without a name.
    if (!App::fname.isEmpty())
        return App::fname;
    return App::theFileIsChanged ? QStringLiteral("no file saved") : QStringLiteral("no file open");
}

QString AboutZOR::dateText(const QString &recordDate)
{
    if (recordDate.isEmpty())
        return notCalculated;
    // The month is needed as a number to index monthstr, with no shift: "1500,06,15,12,00,00"
    // gives 6 and so reads entry 6. Day and time are joined as text.
    const int month = DateFields::fieldValue(recordDate, 2);
    return RecordsModule::CommatheNumber(field(recordDate, 1)) + QLatin1Char(',') + at(RecordsModule::monthstr, month)
           + QStringLiteral("  ") + field(recordDate, 3) + QStringLiteral(" ;   ") + field(recordDate, 4)
           + QLatin1Char(':') + field(recordDate, 5) + QLatin1Char(':') + field(recordDate, 6);
}

QString AboutZOR::lengthText(const QString &end, const QString &start)
{
    // The end goes first. The result is read as six fields like a date, but they hold amounts:
    // years, months, days, then hours, minutes and seconds after the line break.
    const QString d = RecordsModule::SubtractDates(end, start);
    return RecordsModule::CommatheNumber(field(d, 1)) + QStringLiteral(" years, ") + field(d, 2)
           + QStringLiteral(" months, ") + field(d, 3) + QStringLiteral(" days, ") + CR + field(d, 4)
           + QStringLiteral(" hours, ") + field(d, 5) + QStringLiteral(" min., ") + field(d, 6)
           + QStringLiteral(" sec.");
}

void AboutZOR::Event_Activate()
{
    // Stored before the work starts, so a failure while filling the labels is reported with this
    // window's code.
    App::theErrorWindow = QStringLiteral("9");
    setFigure(m_STfilename, fileText());
    setFigure(m_STstartdate, dateText(ParametersModule::TLStart));
    // Must precede the length, which tests this label's new figure.
    setFigure(m_STenddate, dateText(ParametersModule::TLEnd));
    // The start and end are set and cleared together, so the end alone
    // tells whether there is an extent to measure.
    setFigure(m_STlength, figure(m_STenddate) == notCalculated
                              ? notCalculated
                              : lengthText(ParametersModule::TLEnd, ParametersModule::TLStart));
    using namespace RecordsModule;
    setFigure(m_STevents, QString::number(Ecount));
    setFigure(m_STspans, QString::number(Scount));
    setFigure(m_STecat, QString::number(ECategoryCount));
    setFigure(m_STscat, QString::number(ScategoryCount));
    // ubound gives the last index, so one is added for the count: last index 2 means 3 notes.
    setFigure(m_STnotes, QString::number(ubound(filenotes) + 1));
    setFigure(m_STmedia, QString::number(MediaCount));
}

bool AboutZOR::Event_KeyDown(const QString &key)
{
    // Ignoring case keeps the shortcut working with Caps Lock on. True marks the key as handled;
    // other keys return false.
    if (Keyboard::CommandKey() && key.compare(QLatin1String("w"), Qt::CaseInsensitive) == 0) {
        Hide();
        return true;
    }
    return false;
}

void AboutZOR::PushButton1_Action()
{
    Hide();
}

void AboutZOR::PushButton2_Action()
{
    // The reason is filled in by ShowURL and shown when it reports failure; success stays silent.
    if (QString why; !WebBrowser::ShowURL(MakerContact::page(), &why))
        Dialogs::MsgBox(why, this);
}

void AboutZOR::PushButton3_Action()
{
    // Held by this window, so the disclaimer takes clicks while the About
    // window waits modally.
    Wsplash *disclaimer = Wsplash::Instance();
    // Reparenting is skipped when this window is already the parent. The flags are passed along
    // because setParent without them would reset them and embed the disclaimer as a child widget
    // instead of a window.
    if (disclaimer->parentWidget() != this)
        disclaimer->setParent(this, disclaimer->windowFlags());
    // Comes after setParent, which hides a widget even if it was visible.
    disclaimer->Show();
}
