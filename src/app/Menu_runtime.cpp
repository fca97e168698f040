// The run-time items of the indexed groups. Each new item takes the group's
// name, text and auto-enable flag, and joins the group in the application's
// bar after its last item, with the next index.
#include "app/Menu.h"

#include "app/App.h"
#include "platform/Exceptions.h"

namespace {

// The bar's installation takes the item over; a failure leaves it unowned,
// and the constructor's exception then frees it.
void installGroupItem(MenuItem *item, const char *name, const char *text, bool autoEnable)
{
    item->setName(QString::fromUtf8(name));
    item->setAutoEnable(autoEnable);
    item->setIndex(0);
    item->setLiteralText(true); // names the user chose: "&" is no key letter
    item->setText(QString::fromUtf8(text));
    // The group's first item may carry a shortcut ("Cmd+A", "Cmd+1", "Cmd+0");
    // a copy of it would claim the same key for every item of the group, and
    // would hide the command key the item gets instead.
    item->setKeyboardShortcut(QString());
    MenuBar *bar = App::MenuBar();
    if (!bar)
        throw NilObjectException(QStringLiteral("The application has no menu bar"));
    bar->_InstallClone(item);
}

} // namespace

namespace MenuGroups {
#define ZORV_DEFINE_GROUP_CLASS(name, text, autoEnable)                                                       \
    name::name() { installGroupItem(this, #name, text, autoEnable); }
ZORV_MENU_GROUPS(ZORV_DEFINE_GROUP_CLASS)
#undef ZORV_DEFINE_GROUP_CLASS
} // namespace MenuGroups
