#pragma once

// The dialog of an Analyse command: the curve (two for intersections), the
// interval (and the step of a table), the results with 18 significant digits
// and a Copy button. The points found are marked over the window's bitmap
// while the dialog is open.

#include "graph2d/analysis_2d.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace curvex {

// Context numbers of the dialogs' help, in the order of TAnalysisKind.
inline constexpr int AnalysisHelpContexts[] = {7000, 7005, 7010, 7015, 7020};

class TAnalysisDlg : public QDialog {
    Q_OBJECT
public:
    // marks receives the marks of each result, and empty marks as the dialog closes.
    using TShowMarks = std::function<void(TAnalysisMarks)>;
    TAnalysisDlg(TAnalysisKind kind, TAnalysisSubject subject, TShowMarks marks, QWidget* parent = nullptr);
    ~TAnalysisDlg() override;

    // Reads the fields and lists the results; false after an error message.
    bool Calculate();
    // The listed results as text on the clipboard.
    void CopyResults();
    const TAnalysisOutcome& Outcome() const { return Result; }

    void done(int result) override;

private:
    bool ReadField(const char* name, QLineEdit* edit, long double& value);
    void CurveChosen(int index);
    void ShowOutcome();

    TAnalysisKind Kind;
    TAnalysisSubject Subject;
    TShowMarks ShowMarks;
    TAnalysisOutcome Result;
    QComboBox* CurveBox;
    QComboBox* SecondCurveBox = nullptr;
    QLineEdit* FromEdit;
    QLineEdit* ToEdit;
    QLineEdit* StepEdit = nullptr;
    QCheckBox* ShadeCheck = nullptr;
    QTableWidget* ResultList;
    QLabel* NoteLabel;
};

// The menu text of each command, "&Roots..." to "&Table of Values...", and its object name.
const char* AnalysisItemCaption(TAnalysisKind kind);
const char* AnalysisItemName(TAnalysisKind kind);

// Runs the dialog of kind over subject; marks as for TAnalysisDlg.
void ShowAnalysisDlg(TAnalysisKind kind, TAnalysisSubject subject, TAnalysisDlg::TShowMarks marks, QWidget* parent);

} // namespace curvex
