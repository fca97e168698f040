// The controls the database window's stored settings come from: the two
// records panes, the "Updating Database ...." label, and the option
// controls of the export and import panels.

#include "database/ExImOptions.h"
#include "database/WDatabase.h"

#include "platform/Arrays.h"
#include "platform/CheckBox.h"
#include "platform/Exceptions.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/PopupMenu.h"
#include "platform/TextField.h"

void WDatabase::CreateControls()
{
    for (int i = 0; i < 2; ++i) {
        auto *list = new ListBox;
        list->setColumnCount(12);
        placeControl(list, 0, 0, Width(), Height());
        registerControl(QStringLiteral("listbox1"), list, i);
        m_listbox1.push_back(list);
    }
    m_listbox1[1]->setVisible(false);

    m_StaticText1 = new Label(QStringLiteral("Updating Database ...."));
    m_StaticText1->setTextAlign(Label::AlignCenter);
    m_StaticText1->setBold(true);
    placeControl(m_StaticText1, 150, 190, 300, 20);
    m_StaticText1->setVisible(false);
    registerControl(QStringLiteral("StaticText1"), m_StaticText1);

    createOptionControls();
}

// Made with their design values; the export and import panels place them.
void WDatabase::createOptionControls()
{
    for (const ExImOption &o : exImOptions()) {
        QWidget *control = nullptr;
        if (o.kind == ExImOption::Check) {
            auto *box = new CheckBox;
            box->setValue(o.initial.toBool());
            control = box;
        } else if (o.kind == ExImOption::Popup) {
            auto *menu = new PopupMenu;
            for (const QString &row : o.rows)
                menu->AddRow(row);
            menu->setListIndex(o.initial.toInt());
            control = menu;
        } else {
            auto *field = new TextField;
            field->setText(o.initial.toString());
            field->setLimitText(o.limit);
            control = field;
        }
        control->setParent(surface());
        control->setVisible(false);
        registerControl(QString::fromLatin1(o.control), control);
    }
}

ListBox *WDatabase::listbox1(int index) const
{
    return at(m_listbox1, index);
}

namespace {

template <class T> T *typedControl(const Window *w, const QString &name)
{
    auto *control = qobject_cast<T *>(w->Control(name));
    if (!control)
        throw IllegalCastException(QStringLiteral("%1 is no %2").arg(name, QString::fromLatin1(T::staticMetaObject.className())));
    return control;
}

} // namespace

CheckBox *WDatabase::optionCheckBox(const QString &name) const
{
    return typedControl<CheckBox>(this, name);
}

PopupMenu *WDatabase::optionPopup(const QString &name) const
{
    return typedControl<PopupMenu>(this, name);
}

TextField *WDatabase::optionField(const QString &name) const
{
    return typedControl<TextField>(this, name);
}
