#pragma once

// Helpers for driving widgets as a user would: typing into a field, steps run
// on modal dialogs once they show, and screenshots. Shared by the widget and
// dialog tests of several folders.

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace curvex::testing {

// The child of parent with that object name; a missing one fails the test.
template <class W> W* Child(const QWidget* parent, const char* name)
{
    W* child = parent->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

template <class W> W* Child(const QWidget& parent, const char* name) { return Child<W>(&parent, name); }

// The label of parent whose buddy is field; a missing one fails the test.
inline QLabel* BuddyOf(QWidget& parent, const QWidget* field)
{
    for (QLabel* label : parent.findChildren<QLabel*>())
        if (label->buddy() == field)
            return label;
    ADD_FAILURE() << "no label for " << field->objectName().toStdString();
    return nullptr;
}

// Replaces the whole text of an edit by typing.
template <class Edit> void TypeInto(Edit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// The definition and bound texts of a curve dialog.
struct TCurveFields {
    const char* Definition;
    const char* Lo;
    const char* Hi;
};

// Types the fields into a curve dialog's EUserFuncStr, ELoBoundStr and EHiBoundStr.
inline void FillCurveFields(QWidget& dialog, const TCurveFields& fields)
{
    TypeInto(Child<QLineEdit>(dialog, "EUserFuncStr"), fields.Definition);
    TypeInto(Child<QLineEdit>(dialog, "ELoBoundStr"), fields.Lo);
    TypeInto(Child<QLineEdit>(dialog, "EHiBoundStr"), fields.Hi);
}

// Runs one step on each new modal dialog of type T, in order, as it shows;
// gives up (and closes whatever is modal) when a dialog does not come.
template <class T> void OnEachModal(std::vector<std::function<void(T*)>> steps)
{
    auto* timer = new QTimer(qApp);
    auto handled = std::make_shared<QPointer<QWidget>>();
    auto next = std::make_shared<std::size_t>(0);
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog && dialog != handled->data() && dialog->isVisible()) {
            *handled = dialog;
            *waited = 0;
            steps[(*next)++](dialog);
        } else if (++*waited > 1000) {
            ADD_FAILURE() << "an expected dialog did not show";
            if (QWidget* stuck = QApplication::activeModalWidget())
                stuck->close();
            *next = steps.size();
        }
        if (*next >= steps.size()) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(5);
}

template <class T> void OnModal(std::function<void(T*)> step) { OnEachModal<T>({std::move(step)}); }

// Saves a picture of widget when CURVEX_SHOTS names a folder.
inline void SaveShot(QWidget& widget, const char* name)
{
    const QString folder = qEnvironmentVariable("CURVEX_SHOTS");
    if (!folder.isEmpty())
        widget.grab().save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

} // namespace curvex::testing
