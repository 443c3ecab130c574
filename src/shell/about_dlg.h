#pragma once

// The about box: product name, version and what the program does, naming
// the window kinds that are registered.

#include <QDialog>

class QLabel;
class QPushButton;

namespace curvex {

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QLabel* ProductName;
    QLabel* Version;
    QLabel* Comments;
    QLabel* Notice;
    QPushButton* OKBtn;
};

void ShowAboutBox(QWidget* parent = nullptr);

} // namespace curvex
