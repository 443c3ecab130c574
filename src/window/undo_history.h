#pragma once

// A window's undo stack. Each step holds the document before and after one
// action of the user, each as the window's whole graph file and region;
// undoing or redoing a step shows one of them again, so the bitmap comes back
// pixel for pixel. The changes of one event (or of one drag) make one step:
// the window notes each change, and the step is taken once the event is over.

#include <QByteArray>
#include <QPoint>
#include <QTimer>
#include <QUndoStack>

#include <optional>

namespace curvex {

// The oldest steps go beyond this many, which bounds the memory the history holds.
inline constexpr int MaxUndoSteps = 100;

// What a step restores: the graph file (functions, settings, view, labels,
// fills, bitmap size) and the region, which the file does not hold.
struct TDocumentState {
    QByteArray File;
    bool RegionSelected = false;
    QPoint RegionTopLeft;
    QPoint RegionBottomRight;
    bool operator==(const TDocumentState&) const = default;
};

// What the history sees of its window.
class TUndoSite {
public:
    virtual TDocumentState CaptureDocument() const = 0;
    // Shows state as it was; false, after its message, when it cannot.
    virtual bool RestoreDocument(const TDocumentState& state) = 0;
    // A drag is under way: what it changes becomes a step when it ends.
    virtual bool InGesture() const = 0;

protected:
    ~TUndoSite() = default;
};

class TUndoHistory {
public:
    explicit TUndoHistory(TUndoSite& site);
    ~TUndoHistory();
    TUndoHistory(const TUndoHistory&) = delete;
    TUndoHistory& operator=(const TUndoHistory&) = delete;

    // The document begins as it is now (new or loaded): no steps, saved.
    void Restart();
    // The document may have changed: a step is taken when control returns
    // to the event loop, unless a drag is still under way.
    void NoteChange();
    // A drag ended: the step of what it changed is due.
    void Resume();
    // Takes the step of the changes noted so far now; nothing during a drag.
    void Commit();
    // The document was saved as it is now.
    void MarkSaved();
    // Each takes the noted changes as a step first; false when there was no
    // step to go back or forward by, or a drag is under way.
    bool Undo();
    bool Redo();
    // Whether the file differs from the one last saved or loaded, as the
    // steps between them say: a step that only moved the region changes no file.
    bool ChangedSinceSaved() const;
    QUndoStack& Stack() { return Steps; }
    const QUndoStack& Stack() const { return Steps; }

private:
    friend class TDocumentStep;
    void Show(const TDocumentState& state);
    // Undo or Redo, as can and go of the stack.
    bool Step(bool (QUndoStack::*can)() const, void (QUndoStack::*go)());

    TUndoSite& Site;
    QUndoStack Steps;
    QTimer Due;
    bool Changed = false;
    // The document as the top step (or the start) left it.
    std::optional<TDocumentState> Committed;
};

} // namespace curvex
