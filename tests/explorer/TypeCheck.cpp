// A check of the explorer's typing through the X server (ExplorerTyping,
// xdotool), without the program: a host window holds the window system's
// keys in its Name field while a second window (a drawer) has been given
// the keys only in the program's own book, as a drawer that takes the keys
// before the window manager has moved them. Typed through the X server at
// the drawer's field, the text lands in the host's Name and must be
// reported there; typed through Qt to the drawer's window, as the explorer
// typed before, it lands in the drawer's field and nothing is seen. Typed
// at the field that holds the keys, or after a real click on a field, it
// must land where aimed.
//
//   run_xcb.sh explorer_typecheck
//
// Prints a line for each typing and exits with 0 when all came right, 1
// otherwise.

#include "ExplorerInput.h"
#include "ExplorerTyping.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {

struct FieldWindow {
    QWidget window;
    QLineEdit *field = new QLineEdit(&window);
    FieldWindow(const QString &title, const QString &name, QRect at)
    {
        window.setWindowTitle(title);
        field->setObjectName(name);
        (new QVBoxLayout(&window))->addWidget(field);
        window.setGeometry(at);
        window.show();
    }
};

// Waits for the typed marker, then says where it landed.
ExplorerTyping::Landed landing(ExplorerTyping &typing, QString *where)
{
    (void)QTest::qWaitFor([&] { return typing.arrived(); }, 3000);
    return typing.take(where);
}

const char *nameOf(ExplorerTyping::Landed landed)
{
    switch (landed) {
    case ExplorerTyping::Landed::Aimed: return "where aimed";
    case ExplorerTyping::Landed::Elsewhere: return "elsewhere";
    case ExplorerTyping::Landed::Nowhere: return "nowhere";
    case ExplorerTyping::Landed::Gone: return "the field went";
    }
    return "?";
}

bool expect(const char *what, ExplorerTyping::Landed landed, const QString &where, ExplorerTyping::Landed wanted)
{
    std::printf("%s: landed %s%s%s\n", what, nameOf(landed), where.isEmpty() ? "" : ": ", qPrintable(where));
    return landed == wanted;
}

bool activated(QWidget &w)
{
    w.activateWindow();
    w.raise();
    return QTest::qWaitForWindowActive(&w);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (!ExplorerTyping::available()) {
        std::printf("typecheck: no typing through the X server here (the xcb platform and xdotool)\n");
        return 1;
    }
    FieldWindow host(QStringLiteral("host"), QStringLiteral("Name"), QRect(20, 40, 300, 80));
    FieldWindow drawer(QStringLiteral("drawer"), QStringLiteral("Place"), QRect(360, 40, 300, 80));
    if (!QTest::qWaitForWindowExposed(&host.window) || !QTest::qWaitForWindowExposed(&drawer.window)
        || !activated(host.window))
        return 1;
    host.field->setFocus();
    drawer.field->setFocus(); // the drawer's focus, its window not active
    ExplorerTyping typing;
    QString where;
    bool right = true;

    typing.typeAtOnce(host.field, QStringLiteral("zqjkvw"));
    right &= expect("through X at the field that holds the keys", landing(typing, &where), where,
                    ExplorerTyping::Landed::Aimed);

    typing.typeAtOnce(drawer.field, QStringLiteral("zqwxyj"));
    right &= expect("through X at the drawer's field, the keys still the host's", landing(typing, &where), where,
                    ExplorerTyping::Landed::Elsewhere);
    right &= where.contains(QStringLiteral("#Name in \"host\""));

    // The explorer's own path: Qt hands the keys to the window it is told.
    ExplorerInput::type(&drawer.window, QStringLiteral("zqvvkk"));
    std::printf("through Qt at the drawer's window: the drawer's field holds \"%s\", unseen by the window system\n",
                qPrintable(drawer.field->text()));

    // A real click on the drawer's field: the window manager gives its
    // window the keys, and typing once it has them lands there.
    typing.clickAndType(drawer.field->mapToGlobal(drawer.field->rect().center()), nullptr, QString());
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &drawer.window; }, 5000)) {
        std::printf("typecheck: the click through X did not activate the drawer\n");
        return 1;
    }
    typing.typeAtOnce(QApplication::focusWidget(), QStringLiteral("zqkkxx"));
    right &= expect("through X after a real click on the drawer's field", landing(typing, &where), where,
                    ExplorerTyping::Landed::Aimed);

    std::printf("typecheck: %s\n", right ? "every typing landed as expected" : "a typing landed otherwise");
    return right ? 0 : 1;
}
