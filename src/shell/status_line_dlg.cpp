/*
 * Builds a settings dialog from a description: each section becomes a box, and each group of
 * choices becomes a set of radio buttons for one stored form. AddRadioGroup records the buttons
 * with their key and initial value, and loading and storing walk that record. The settings are
 * held by reference, so they must outlive the dialog.
 */
#include "shell/status_line_dlg.h"

#include "platform/qt_dialog_util.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace curvex {
namespace {

constexpr int StatusLineHelpContext = 4010;

QGroupBox* MakeBox(const char* name, const char* caption, QWidget* parent)
{
    auto* box = new QGroupBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

TStatusLineDlg::TStatusLineDlg(TWindowSettings& settings, const std::vector<TStatusFormSection>& sections,
                               QWidget* parent)
    : QDialog(parent), Settings(settings)
{
    setObjectName("StatusLineDlg");
    setWindowTitle("Status Line Settings");

    std::vector<QGroupBox*> boxes;
    for (const TStatusFormSection& section : sections) {
        QGroupBox* box = MakeBox(section.BoxName.c_str(), section.Caption.c_str(), this);
        boxes.push_back(box);
        // A lone group without a box name puts its buttons straight into the section's box.
        // Otherwise each group gets a box of its own inside it.
        if (section.Groups.size() == 1 && section.Groups.front().BoxName.empty()) {
            AddRadioGroup(box, section.Groups.front());
            continue;
        }
        std::vector<QGroupBox*> inner;
        for (const TStatusFormGroup& group : section.Groups)
            inner.push_back(MakeBox(group.BoxName.c_str(), group.Caption.c_str(), box));
        // The inner boxes were made in the order of section.Groups, so index k pairs a box with
        // its group.
        for (std::size_t k = 0; k < inner.size(); ++k)
            AddRadioGroup(inner[k], section.Groups[k]);
        auto* row = new QHBoxLayout(box);
        for (QGroupBox* groupBox : inner)
            row->addWidget(groupBox);
    }

    QDialogButtonBox* buttons = MakeDialogButtons(
        this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, StatusLineHelpContext);
    buttons->setOrientation(Qt::Vertical);

    // A box with no box below it keeps its own height.
    auto* grid = new QGridLayout(this);
    const int count = static_cast<int>(boxes.size());
    for (int i = 0; i < count; ++i) {
        // Boxes fill two rows before moving one column right. Three boxes take row 0 and row 1 of
        // column 0, then row 0 of column 1, which leaves row 1 of column 1 for the buttons.
        const bool lastInColumn = i % 2 == 1 || i + 1 >= count;
        grid->addWidget(boxes[i], i % 2, i / 2, lastInColumn && i % 2 == 0 ? Qt::AlignTop : Qt::Alignment());
    }
    grid->addWidget(buttons, count % 2, count / 2, Qt::AlignBottom | Qt::AlignRight);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // Has to come after the loop over the sections, which fills Groups.
    LoadSettings();
}

void TStatusLineDlg::AddRadioGroup(QGroupBox* box, const TStatusFormGroup& group)
{
    auto* buttons = new QButtonGroup(box);
    auto* column = new QVBoxLayout(box);
    // A button's id is the position of its choice, and that id is the value stored for the form.
    // Reordering the choices would therefore change what stored values mean.
    int value = 0;
    for (const TStatusFormChoice& choice : group.Choices) {
        auto* button = new QRadioButton(QString::fromLatin1(choice.Caption.c_str()), box);
        button->setObjectName(QString::fromLatin1(choice.Name.c_str()));
        buttons->addButton(button, value++);
        column->addWidget(button);
    }
    column->addStretch();
    Groups.push_back({buttons, group.Key, group.Initial});
}

void TStatusLineDlg::LoadSettings()
{
    for (const TFormButtons& group : Groups) {
        QAbstractButton* button = group.Buttons->button(Settings.StatusForm(group.Key, group.Initial));
        // Initial must be the position of a choice in the group, as it is the last resort for a
        // stored value that has no button.
        if (!button)
            button = group.Buttons->button(group.Initial);
        button->setChecked(true);
    }
}

void TStatusLineDlg::StoreSettings()
{
    for (const TFormButtons& group : Groups) {
        const int checked = group.Buttons->checkedId();
        // With nothing checked the id is -1, which the cast to eight bits would store as 255.
        if (checked >= 0)
            Settings.SetStatusForm(group.Key, static_cast<std::uint8_t>(checked));
    }
}

void TStatusLineDlg::accept()
{
    // Stored before the base method runs, so that whatever listens to the dialog's accepted signal
    // finds the new values in place.
    StoreSettings();
    QDialog::accept();
}

void TStatusLineDlg::showEvent(QShowEvent* event)
{
    // Loading on the program's own show drops choices left over from a cancelled run. A show from
    // the window system, such as a restore, must keep what the user has picked so far.
    if (!event->spontaneous())
        LoadSettings();
    QDialog::showEvent(event);
}

bool RunStatusLineDialog(TWindowSettings& settings, const std::vector<TStatusFormSection>& sections, QWidget* parent)
{
    TStatusLineDlg dialog(settings, sections, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace curvex
