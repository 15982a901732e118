// SPDX-License-Identifier: MIT
#include "AccessibleWindows.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace vorbelio {

namespace {

// Qt calls this with a class name from the object's hierarchy. A null result leaves the object to
// Qt's other factories and its default interface.
QAccessibleInterface* windowInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String("QWidget") || !object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Only top-level widgets become windows; any other widget gets nullptr.
    return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

}  // namespace

void presentPlainWidgetsAsWindows()
{
    QAccessible::installFactory(windowInterface);
}

}  // namespace vorbelio
