// Accessors of the database window's controls.

#include "database/WDatabase.h"

#include "platform/Arrays.h"
#include "platform/BevelButton.h"
#include "platform/CheckBox.h"
#include "platform/GroupBox.h"
#include "platform/ImageWell.h"
#include "platform/Label.h"
#include "platform/Placard.h"
#include "platform/RadioButton.h"
#include "platform/Separator.h"
#include "platform/ShapeControl.h"
#include "platform/ListBox.h"
#include "platform/PopupMenu.h"
#include "platform/TextField.h"

#include <QPushButton>

ListBox *WDatabase::listbox1(int index) const
{
    return at(m_listbox1, index);
}

CheckBox *WDatabase::optionCheckBox(const QString &name) const
{
    return controlAs<CheckBox>(name);
}

PopupMenu *WDatabase::optionPopup(const QString &name) const
{
    return controlAs<PopupMenu>(name);
}

TextField *WDatabase::optionField(const QString &name) const
{
    return controlAs<TextField>(name);
}

#define WDATABASE_SINGLE_ACCESSOR(Type, Name)                                                                 \
    Type *WDatabase::Name() const { return controlAs<Type>(QStringLiteral(#Name)); }
#define WDATABASE_ARRAY_ACCESSOR(Type, Name)                                                                  \
    Type *WDatabase::Name(int index) const { return controlAs<Type>(QStringLiteral(#Name), index); }
WDATABASE_SINGLE_CONTROLS(WDATABASE_SINGLE_ACCESSOR)
WDATABASE_CONTROL_ARRAYS(WDATABASE_ARRAY_ACCESSOR)
