#pragma once

// The flood fill style dialog: the brush pattern of new flood fills, with a
// sample of it.

#include <QDialog>
#include <QImage>

#include <cstdint>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QShowEvent;

namespace curvex {

class TFloodFillStyleDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 4030;
    static constexpr int SampleWidth = 72;
    static constexpr int SampleHeight = 56;

    // Starts with the global FloodFillStyle chosen.
    explicit TFloodFillStyleDlg(QWidget* parent = nullptr);

    std::uint8_t Choice() const { return Chosen; }
    // Checks the button of style (Solid for a value without one) and redraws the sample.
    void SetChoice(std::uint8_t style);
    const QImage& SampleImage() const { return Sample; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A button was checked: its style becomes the choice.
    void ChoosePattern(int style);
    // White, then the chosen brush in black flood-filled from (1, 1).
    void DrawSample();

    QButtonGroup* Patterns; // button id = brush style
    QRadioButton* SolidButton;
    QLabel* SampleView;
    std::uint8_t Chosen = 0;
    QImage Sample;
};

// Edits the global FloodFillStyle: OK stores the choice and returns true,
// Cancel changes nothing.
bool EditFloodFillStyle(QWidget* parent = nullptr);

} // namespace curvex
