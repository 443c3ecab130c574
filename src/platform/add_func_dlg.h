#pragma once

// The frame the add and modify dialogs of the function objects share: their
// rows above OK, Cancel and Help at a fixed size, the focus on the first
// field when adding and on OK when modifying, and an OK that closes only on
// fields that pass their check.

#include <QDialog>

#include <initializer_list>
#include <string>

class QLayout;
class QPushButton;

namespace curvex {

class TAddFuncDlg : public QDialog {
    Q_OBJECT

public:
    // Closes when StoreFields passes; otherwise stays open.
    void accept() final;

protected:
    // Named name, titled addTitle or modifyTitle.
    TAddFuncDlg(const char* name, const char* addTitle, const char* modifyTitle, bool addMode, QWidget* parent);
    // Drops the children's connections to the dialog first: ~QDialog hides
    // the dialog, which moves the focus out of a field that checks itself.
    ~TAddFuncDlg() override;

    // One row of the dialog: a layout or a widget.
    struct TRow {
        TRow(QLayout* layout) : Layout(layout) {}
        TRow(QWidget* widget) : Widget(widget) {}
        QLayout* Layout = nullptr;
        QWidget* Widget = nullptr;
    };
    // Stacks rows above OK, Cancel and Help (help page helpContext);
    // firstField is where adding starts.
    void LayOutRows(std::initializer_list<TRow> rows, int helpContext, QWidget* firstField);

    // Checks the fields; when they pass stores them in the object and
    // returns true, otherwise refuses the first that fails and returns false.
    virtual bool StoreFields() = 0;
    // Shows message and puts the focus on field.
    static void RefuseField(const std::string& message, QWidget* field);

    void showEvent(QShowEvent* event) override;

private:
    bool AddMode;
    QWidget* FirstField = nullptr;
    QPushButton* OkButton = nullptr;
};

} // namespace curvex
