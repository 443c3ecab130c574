#pragma once

// The window kinds a process knows. Each kind registers its entry, once, from
// its own folder before any window of it is made or opened; the entry holds
// the kind's file code, so that no list of the kinds exists anywhere else.

#include "platform/color.h"
#include "window/func_win_ancestor.h"
#include "window/status_line.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace curvex {

class TGraphFuncObj;
class TWindowListener;

struct TWindowKindEntry {
    // The kind code of the graph data file's header.
    int Code = 0;
    // Leads the caption once a file is named: "2D Cartesian - [a.cxf]".
    std::string KindName;
    // The caption of a window without a file: "2D Cartesian Graph Window".
    std::string Caption;
    // The File menu's item that makes one: its objectName and text.
    std::string NewItemName;
    std::string NewItemCaption;
    // A new, empty window of the kind.
    std::function<std::unique_ptr<TFuncWinAncestor>()> NewWindow;
    // The batch tool's name of the kind ("polar", "3d"); empty for none.
    std::string Key;
    // A curve of the kind from one definition, the add dialog's other fields
    // as they start; nothing after the message. Empty for a kind whose
    // curves take more than one definition.
    std::function<std::unique_ptr<TGraphFuncObj>(const std::string& definition, TColor color)> NewCurve;
    // The kind's status forms, as the status line settings dialog offers
    // them; no groups for a kind without any.
    TStatusFormSection StatusForms;
    // The help context of the New item.
    int NewItemHelpContext = 0;
};

// Adds entry; throws std::logic_error when its code, or its key, is
// registered already.
void RegisterWindowKind(const TWindowKindEntry& entry);
// Registers entry unless the same kind (code, key and name) already is; a
// different kind with its code or key still throws.
void EnsureWindowKind(const TWindowKindEntry& entry);
// nullptr for a code no kind registered.
const TWindowKindEntry* FindWindowKind(int code);
// nullptr for a key no kind registered.
const TWindowKindEntry* FindWindowKindByKey(const std::string& key);
// The registered entries in kind code order.
std::vector<const TWindowKindEntry*> WindowKinds();

// Opens the graph file at path into a new window of the kind its header
// names, made by the kind's factory, reads the body and names the window
// after the file; nullptr after the message.
std::unique_ptr<TFuncWinAncestor> OpenGraph(const std::string& path);
// The same, giving what the window reports while it loads (its busy cursor)
// to reports, the window taking settings (unless nullptr) before it loads;
// kindCode is set to the code the header named.
std::unique_ptr<TFuncWinAncestor> OpenGraph(const std::string& path, TWindowListener& reports,
                                            TWindowSettings* settings, int& kindCode);

// window as its kind's own window class; a window of another class is an
// error of the code that passed it.
template <class TWindow> std::unique_ptr<TWindow> WindowOfKind(std::unique_ptr<TFuncWinAncestor> window)
{
    if (!dynamic_cast<TWindow*>(window.get()))
        throw std::logic_error("a window of another kind");
    return std::unique_ptr<TWindow>(static_cast<TWindow*>(window.release()));
}

} // namespace curvex
