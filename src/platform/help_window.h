#pragma once

// The in-program help: a non-modal window showing the manual pages compiled
// into the program. Install it with SetHelp to serve Help().ShowTopic.

#include "platform/help.h"

#include <QPointer>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace curvex {

class THelpWindow : public QWidget, public THelp {
    Q_OBJECT

public:
    explicit THelpWindow(QWidget* parent = nullptr);

    // Shows and raises the window at the page of context (the contents for
    // HelpContents and for any number without a page). Asked from a modal
    // dialog, it shows above the dialog and takes the input until closed;
    // Esc closes it.
    void ShowTopic(int context) override;

    QTextBrowser* Browser() const { return TextBrowser; }

private:
    void PlaceOnScreen(const QWidget* near, bool beside);

    QTextBrowser* TextBrowser;
    QPointer<QWidget> Owner; // the modal dialog the help was last shown over
    QPushButton* BackButton;
    QPushButton* ForwardButton;
};

} // namespace curvex
