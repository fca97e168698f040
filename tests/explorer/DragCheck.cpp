// A check of the explorer's drags from outside under the X window system
// (ExplorerDrag, explorer_dragsource, xdotool), without the program: a
// window that takes drops gets drags aimed at random points of it, then
// the colour dialog's "Pick Screen Color" gets a synthetic click, as the
// explorer's steps give it, and the window one more drag. Every drag must
// come as a drop within two pixels of its point, also at QT_SCALE_FACTOR
// 2, where the program's pixels are not the X server's, and also after the
// click, whose pointer grab would take a real drag.
//
//   run_xcb.sh explorer_dragcheck [DRAGS]
//
// Prints a line for each drag and exits with 0 when all came right, 1
// otherwise.

#include "ExplorerDrag.h"
#include "ExplorerInput.h"

#include <QApplication>
#include <QColorDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

class Target : public QWidget {
public:
    Target() { setAcceptDrops(true); }
    QPoint droppedAt; // global; (-1,-1) until a drop came
    int drops = 0;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override { event->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent *event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent *event) override
    {
        ++drops;
        droppedAt = mapToGlobal(event->position().toPoint());
        event->acceptProposedAction();
    }
};

// One drag to a point of the target, its outcome printed; true when it
// came as a drop there.
bool dragTo(ExplorerDrag &drag, Target &target, QPoint local, const QString &file, const char *label)
{
    const QPoint aimed = target.mapToGlobal(local);
    const int dropsBefore = target.drops;
    // The drag starts once what holds it back (a pointer grab, the last
    // drag) is over.
    if (!QTest::qWaitFor([&] { return drag.start({file}, QString(), aimed, 0, QStringLiteral("file"), QStringLiteral("target")); },
                         10000)) {
        std::printf("%s: no drag started: %s\n", label, qPrintable(drag.whyNotStarted()));
        return false;
    }
    QString outcome;
    (void)QTest::qWaitFor([&] {
        if (!drag.waiting())
            outcome = drag.takeOutcome();
        return !outcome.isEmpty();
    }, 40000);
    const bool came = target.drops > dropsBefore;
    const int off = came ? (target.droppedAt - aimed).manhattanLength() : -1;
    std::printf("%s: aimed at %d,%d: %s%s, %s\n", label, aimed.x(), aimed.y(), qPrintable(outcome),
                qPrintable(drag.detail()), came ? qPrintable(QStringLiteral("%1 px off").arg(off)) : "no drop");
    return came && off <= 2;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    const int drags = argc > 1 ? std::max(1, std::atoi(argv[1])) : 8;
    if (!ExplorerDrag::available()) {
        std::printf("dragcheck: no drags from outside here (the xcb platform, explorer_dragsource and xdotool)\n");
        return 1;
    }
    const QString file = QCoreApplication::applicationFilePath();
    Target target;
    target.setWindowTitle(QStringLiteral("drop target"));
    // Side by side with the colour dialog below, also on the half as wide
    // screen of scale 2.
    target.setGeometry(10, 40, 400, 300);
    target.show();
    if (!QTest::qWaitForWindowExposed(&target))
        return 1;
    ExplorerDrag drag;
    std::mt19937 rng(7);
    int right = 0;
    for (int i = 1; i <= drags; ++i) {
        const QPoint local(int(rng() % unsigned(target.width())), int(rng() % unsigned(target.height())));
        right += dragTo(drag, target, local, file, qPrintable(QStringLiteral("drag %1").arg(i))) ? 1 : 0;
    }

    // The screen picking begins with a click on its button and holds the
    // pointer until a click ends it.
    QColorDialog colours;
    colours.move(430, 40);
    colours.show();
    if (!QTest::qWaitForWindowExposed(&colours))
        return 1;
    QPushButton *pick = nullptr;
    for (QPushButton *b : colours.findChildren<QPushButton *>()) {
        if (b->text().contains(QStringLiteral("Screen")))
            pick = b;
    }
    if (!pick) {
        std::printf("dragcheck: the colour dialog shows no \"Pick Screen Color\"\n");
        return 1;
    }
    ExplorerInput::click(pick, pick->rect().center());
    // The picking takes the pointer once the click is through.
    (void)QTest::qWaitFor([] { return QWidget::mouseGrabber() != nullptr; }, 2000);
    std::printf("after a synthetic click on \"%s\": pointer grab %s\n", qPrintable(pick->text()),
                QWidget::mouseGrabber() ? "held" : "none");
    right += dragTo(drag, target, QPoint(30, target.height() / 2), file, "drag after the picking") ? 1 : 0;
    colours.hide();

    std::printf("dragcheck: %d of %d drags dropped at their point\n", right, drags + 1);
    return right == drags + 1 ? 0 : 1;
}
