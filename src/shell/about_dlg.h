#pragma once

// The about box: product name, version and what the program does, naming
// the window kinds that are registered.

#include <QDialog>

namespace curvex {

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
};

void ShowAboutBox(QWidget* parent = nullptr);

} // namespace curvex
