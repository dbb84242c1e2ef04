// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/accessibility.h"

#include "toolkit/focus_ring.h"
#include "toolkit/label.h"
#include "toolkit/spoken_text.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace toolkit {
namespace {

// Made by accessibleFactory for every toolkit::Label; the role and name are worked out at each
// query, not stored.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(Label *label) : QAccessibleWidget(label, QAccessible::StaticText) { }

    // Asked each time: the interface may be made before the label is set up.
    QAccessible::Role role() const override
    {
        // An announced label reports itself as an alert instead of static text.
        return static_cast<const Label *>(widget())->isAnnounced() ? QAccessible::AlertMessage
                                                                   : QAccessible::StaticText;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        // An accessible name set on the label wins; without one, the visible text is passed
        // through spokenText, so letter spacing is not read aloud.
        const QString given = widget()->accessibleName();
        return given.isEmpty() ? spokenText(static_cast<const Label *>(widget())->text()) : given;
    }
};

// True when a later, and so higher, visible sibling lies over all of it.
bool isCovered(const QWidget *child, const QList<QWidget *> &siblings)
{
    // Only siblings later in the list are checked. indexOf gives -1 for a child not in the list,
    // and the loop then starts at 0 and checks every sibling.
    for (qsizetype index = siblings.indexOf(child) + 1; index < siblings.size(); ++index) {
        const QWidget *above = siblings[index];
        // A sibling that lets clicks through, such as the focus ring, never counts as covering.
        // Only a rectangle that contains the child's whole rectangle does: a partial overlap
        // leaves the child exposed.
        if (above->isVisibleTo(above->parentWidget())
            && !above->testAttribute(Qt::WA_TransparentForMouseEvents)
            && above->geometry().contains(child->geometry()))
            return true;
    }
    return false;
}

class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget *window) : QAccessibleWidget(window, QAccessible::Window) { }

    QString text(QAccessible::Text kind) const override
    {
        // Without an accessible name, the window is named by its title, passed through spokenText.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return spokenText(widget()->windowTitle());
        return QAccessibleWidget::text(kind);
    }
    // childCount, child and indexOfChild each rebuild the list, so their indexes agree only while
    // no control is shown, hidden or moved between the calls.
    int childCount() const override { return int(exposedChildren().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = exposedChildren();
        // An index out of range gives nullptr, not an interface.
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Gives -1 for a child that is hidden, covered, a focus ring, or not a widget at all.
        return int(exposedChildren().indexOf(qobject_cast<QWidget *>(child->object())));
    }

private:
    QList<QWidget *> exposedChildren() const
    {
        QList<QWidget *> all;
        // Top-level windows parented to this one, such as dialogs, are not counted as its
        // children.
        for (QObject *object : widget()->children())
            if (auto *child = qobject_cast<QWidget *>(object); child && !child->isWindow())
                all << child;
        QList<QWidget *> exposed;
        // Covering is judged against all widget children, hidden ones included; isCovered then
        // skips any sibling that is not visible.
        for (QWidget *child : all)
            if (child->isVisibleTo(widget()) && !qobject_cast<FocusRing *>(child)
                && !isCovered(child, all))
                exposed << child;
        return exposed;
    }
};

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    // Qt calls the factory with the class name from the meta-object, namespace included. Any other
    // class gets nullptr and keeps Qt's own interface. The static_cast relies on that name match.
    if (className == QLatin1StringView("toolkit::Label"))
        return new LabelAccessible(static_cast<Label *>(object));
    if (className == QLatin1StringView("toolkit::DesignedWindow"))
        return new WindowAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // A function-local static is initialised only once, so the factory is installed a single time
    // even if many windows are built.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace toolkit
