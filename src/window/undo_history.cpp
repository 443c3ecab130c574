/*
 * Turns document changes into undo steps that hold the whole state before and after. NoteChange
 * starts a zero-delay timer, whose Commit compares a fresh capture with Committed and pushes a
 * step if they differ; Undo and Redo commit first, then move the stack, whose commands call Show.
 * Committed must keep matching the document shown, since it becomes the next step's before state.
 */
#include "window/undo_history.h"

#include "platform/event_guard.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace curvex {

class TDocumentStep final : public QUndoCommand {
public:
    TDocumentStep(TUndoHistory& history, TDocumentState before, TDocumentState after)
        : History(history), Before(std::move(before)), After(std::move(after))
    {
    }
    void undo() override { History.Show(Before); }
    // The push runs redo once more; the document is already as it leaves it.
    void redo() override
    {
        if (!std::exchange(Pushing, false))
            History.Show(After);
    }
    bool ChangesFile() const { return Before.File != After.File; }

private:
    TUndoHistory& History;
    TDocumentState Before;
    TDocumentState After;
    bool Pushing = true;
};

TUndoHistory::TUndoHistory(TUndoSite& site) : Site(site)
{
    // QUndoStack takes a limit only while it is empty.
    Steps.setUndoLimit(MaxUndoSteps);
    Due.setSingleShot(true);
    Due.setInterval(0);
    QObject::connect(&Due, &QTimer::timeout, [this] { GuardEvent([this] { Commit(); }); });
}

TUndoHistory::~TUndoHistory() = default;

void TUndoHistory::Restart()
{
    Due.stop();
    Changed = false;
    Steps.clear();
    Committed = Site.CaptureDocument();
}

void TUndoHistory::NoteChange()
{
    Changed = true;
    Resume();
}

void TUndoHistory::Resume()
{
    // Without an event loop (the batch tool) the changes wait for Commit.
    if (Changed && !Due.isActive() && QCoreApplication::instance())
        Due.start();
}

void TUndoHistory::Commit()
{
    // Changed stays set during a drag, so Resume can start the timer again afterwards.
    if (!Changed || Site.InGesture())
        return;
    Due.stop();
    Changed = false;
    TDocumentState now = Site.CaptureDocument();
    if (!Committed) {
        Committed = std::move(now);
        return;
    }
    if (now == *Committed)
        return;
    // Committed gets a copy here because the step takes now itself.
    TDocumentState before = std::exchange(*Committed, now);
    Steps.push(new TDocumentStep(*this, std::move(before), std::move(now)));
}

void TUndoHistory::MarkSaved()
{
    Commit();
    Steps.setClean();
}

bool TUndoHistory::Undo() { return Step(&QUndoStack::canUndo, &QUndoStack::undo); }

bool TUndoHistory::Redo() { return Step(&QUndoStack::canRedo, &QUndoStack::redo); }

bool TUndoHistory::Step(bool (QUndoStack::*can)() const, void (QUndoStack::*go)())
{
    Commit();
    if (!(Steps.*can)() || Site.InGesture())
        return false;
    (Steps.*go)();
    return true;
}

bool TUndoHistory::ChangedSinceSaved() const
{
    // Negative once the saved state is out of reach, as after undoing past it and pushing a new
    // step.
    const int clean = Steps.cleanIndex();
    if (clean < 0)
        return true;
    // Saved at index 2 and now at 4, or the reverse, commands 2 and 3 are checked.
    const int from = std::min(clean, Steps.index()), to = std::max(clean, Steps.index());
    for (int i = from; i < to; ++i)
        if (static_cast<const TDocumentStep*>(Steps.command(i))->ChangesFile())
            return true;
    return false;
}

void TUndoHistory::Show(const TDocumentState& state)
{
    if (Site.RestoreDocument(state))
        Committed = state;
    else
        Committed = Site.CaptureDocument();
    // Drops changes noted during the restore, which would otherwise be due as a new step.
    Due.stop();
    Changed = false;
}

} // namespace curvex
