/*
 * Shows a failure's description and location codes and lets the user carry a report away before
 * the program resets. The fields are filled from App's static error values, once while the
 * controls are made and again through fillFields on activation, so those values must be set before
 * the window appears. A mouse press that reaches the window itself drags out ErrorReport. OK
 * offers a save under recoveryName and then runs App::initializeAll, with
 * App::theErrorTriedSavefile remembering between presses that a save was tried.
 */
#include "app/myErrorWindow.h"

#include "platform/TextChars.h"

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/MakerContact.h"
#include "app/SaveQuestion.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "platform/Application.h"

#include <QDrag>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using TextChars::CR;

// Returns its argument so that a new control can be wrapped in the call; only the point size
// changes, the family stays the control's own.
template <class W> W *withSystemFont(W *w)
{
    QFont f = w->font();
    f.setPointSize(12);
    w->setFont(f);
    return w;
}

QLabel *errorLabel(const QString &text, Qt::Alignment align)
{
    auto *l = withSystemFont(new QLabel(text));
    l->setAlignment(align | Qt::AlignTop);
    return l;
}

} // namespace

myErrorWindow::myErrorWindow()
{
    Layout();
    CreateControls();
}

void myErrorWindow::Layout()
{
    setTitle(QStringLiteral("UnhandledException"));
    setFrame(FrameDocument);
    setResizable(false);
    setMinimumContentSize(64, 64);
    setSize(582, 446);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void myErrorWindow::CreateControls()
{
    m_StaticText1 = errorLabel(explanation(), Qt::AlignHCenter);
    m_StaticText1->setWordWrap(true);
    placeControl(m_StaticText1, 39, 15, 507, 215);
    registerControl(QStringLiteral("StaticText1"), m_StaticText1);

    // Both captions share the name StaticText2 and are told apart by index, 0 here and 1 below;
    // StaticText2(int) uses the same numbers.
    m_StaticText2[0] = errorLabel(QStringLiteral("error = "), Qt::AlignLeft);
    placeControl(m_StaticText2[0], 50, 295, 55, 20);
    registerControl(QStringLiteral("StaticText2"), m_StaticText2[0], 0);

    m_Editfield1 = withSystemFont(new QLineEdit);
    m_Editfield1->setFrame(false);
    placeControl(m_Editfield1, 133, 294, 404, 21);
    registerControl(QStringLiteral("Editfield1"), m_Editfield1);
    Editfield1_Open();

    m_StaticText2[1] = errorLabel(QStringLiteral("ZORV error code ="), Qt::AlignLeft);
    placeControl(m_StaticText2[1], 18, 340, 119, 20);
    registerControl(QStringLiteral("StaticText2"), m_StaticText2[1], 1);

    m_EditField2 = withSystemFont(new QPlainTextEdit);
    m_EditField2->setReadOnly(true);
    m_EditField2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_EditField2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    placeControl(m_EditField2, 133, 339, 404, 48);
    registerControl(QStringLiteral("EditField2"), m_EditField2);
    EditField2_Open();

    m_PushButton1 = withSystemFont(new QPushButton(QStringLiteral("OK")));
    m_PushButton1->setDefault(true);
    placeControl(m_PushButton1, 257, 408, 69, 20);
    registerControl(QStringLiteral("PushButton1"), m_PushButton1);
    connect(m_PushButton1, &QPushButton::clicked, this, [this] {
        Application::guarded([this] { PushButton1_Action(); });
    });

    // Stays blank until fillFields finds that a save was already tried.
    m_StaticText4 = errorLabel(QString(), Qt::AlignHCenter);
    placeControl(m_StaticText4, 39, 248, 507, 20);
    registerControl(QStringLiteral("StaticText4"), m_StaticText4);

    setTabOrder(m_Editfield1, m_EditField2);
    setTabOrder(m_EditField2, m_PushButton1);
}

// Null for any index but 0 and 1.
QLabel *myErrorWindow::StaticText2(int index) const
{
    return index == 0 || index == 1 ? m_StaticText2[index] : nullptr;
}

QString myErrorWindow::explanation()
{
    const QStringList lines = {
        QStringLiteral("ZORV_TimeLines has dropped into an error it has not dealt with."),
        QString(),
        QStringLiteral("ZORV will return to a state as if  it were  just starting up."),
        QString(),
        QStringLiteral("You should be given the chance to save your work if there is any.  "),
        QStringLiteral("Save it with a new name in case the file is damaged."),
        QString(),
        QStringLiteral("Please click this window and drag to your desktop"),
        QStringLiteral("in order to save a text file of this report"),
        QStringLiteral("(contains additional info  not in  this window)."),
        QString(),
        QStringLiteral("Email the report (as attachment or paste into email message) "),
        QStringLiteral("to   ") + MakerContact::reportAddress(),
        QStringLiteral("along with other information you think might help find what caused  the problem."),
    };
    return lines.join(CR);
}

// Joins the codes with colons, so "A44", "W2" and "M7" would read "A44:W2:M7"; an empty code still
// keeps its colons, as in "A44::".
QString myErrorWindow::codeText()
{
    return App::theerrorapp + QLatin1Char(':') + App::theErrorWindow + QLatin1Char(':') + App::theErrorMethod;
}

void myErrorWindow::Editfield1_Open()
{
    m_Editfield1->setText(App::theErrorString);
}

void myErrorWindow::EditField2_Open()
{
    m_EditField2->setPlainText(codeText());
}

void myErrorWindow::Event_Activate()
{
    fillFields();
}

void myErrorWindow::fillFields()
{
    Editfield1_Open();
    EditField2_Open();
    if (App::theErrorTriedSavefile)
        m_StaticText4->setText(QStringLiteral("Save file attempted already, maybe bad file, will not save again!"));
}

// Takes the two texts from the controls, so anything typed into Editfield1 goes into the report,
// while the counts and the timeline's bounds come from the model at the moment of the call.
QString myErrorWindow::ErrorReport() const
{
    using namespace RecordsModule;
    // Counts of 12, 3, 4 and 2 give "12&3&4&2"; only the order tells them apart, since no captions
    // go with the numbers.
    const QString counts = QString::number(Ecount) + QLatin1Char('&') + QString::number(ECategoryCount)
                           + QLatin1Char('&') + QString::number(Scount) + QLatin1Char('&')
                           + QString::number(ScategoryCount);
    const QString extent = QLatin1Char('[') + ParametersModule::TLStart + QStringLiteral("], [")
                           + ParametersModule::TLEnd + QStringLiteral("]; ");
    return QStringList{QStringLiteral("ZORV error report"), m_Editfield1->text(), m_EditField2->toPlainText(), counts,
                       extent}
        .join(CR);
}

bool myErrorWindow::Event_MouseDown(int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    // The drag must live on the heap: it takes ownership of the mime data, and Qt deletes the drag
    // itself after exec, so neither is freed here. exec returns only once the drop or its
    // cancellation is done.
    auto *drag = new QDrag(this);
    auto *data = new QMimeData;
    data->setText(ErrorReport());
    drag->setMimeData(data);
    QPixmap box(30, 30);
    box.fill(Qt::lightGray);
    drag->setPixmap(box);
    drag->exec(Qt::CopyAction);
    return false;
}

QString myErrorWindow::recoveryName()
{
    if (App::fname.isEmpty())
        return QStringLiteral("recovered.zorv");
    // A file name of "Trip.v2.zorv" gives "Trip.v2 recovered.zorv", because completeBaseName cuts
    // only at the last dot. Without a suffix, "Trip" becomes "Trip recovered.zorv".
    const QFileInfo name(FileTypes::documentFileName(App::fname));
    const QString suffix = name.suffix().isEmpty() ? QStringLiteral("zorv") : name.suffix();
    return name.completeBaseName() + QStringLiteral(" recovered.") + suffix;
}

void myErrorWindow::PushButton1_Action()
{
    // A failed save may be what brought the user here: once one was tried
    // during this recovery, the reset goes on without asking again.
    if (!App::theErrorTriedSavefile) {
        const SaveQuestion::Outcome answer = SaveQuestion::ask(recoveryName());
        // The flag is set before goesAhead is consulted, so that even if a failed save stops the
        // reset here, the next OK skips the question and resets. After any other answer that stops
        // here, the next OK asks again.
        if (answer == SaveQuestion::Outcome::Saved || answer == SaveQuestion::Outcome::SaveFailed)
            App::theErrorTriedSavefile = true;
        if (!SaveQuestion::goesAhead(answer))
            return;
    }
    App::initializeAll();
}
