#pragma once

// The window kinds a process knows. A kind registers one entry, once, before
// any window of it is made or opened; the frame lists the entries in its File
// menu and opens a graph file by the kind code in its header.

#include "window/status_line.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace curvex {

class TFuncWinAncestor;

// The kind codes of the graph data file, the only definition of them.
enum class TWindowKind : int { Cartesian2D = 1, Polar = 2, Cartesian3D = 3 };

struct TWindowKindEntry {
    TWindowKind Kind = TWindowKind::Cartesian2D;
    // Leads the caption once a file is named: "2D Cartesian - [a.cxf]".
    std::string KindName;
    // The caption of a window without a file: "2D Cartesian Graph Window".
    std::string Caption;
    // The File menu's item that makes one: its objectName and text.
    std::string NewItemName;
    std::string NewItemCaption;
    // A new, empty window of the kind.
    std::function<std::unique_ptr<TFuncWinAncestor>()> NewWindow;
    // The kind's status forms, as the status line settings dialog offers
    // them; no groups for a kind without any.
    TStatusFormSection StatusForms;
};

// Adds entry, or replaces the entry of its kind.
void RegisterWindowKind(const TWindowKindEntry& entry);
// nullptr for a code no kind registered.
const TWindowKindEntry* FindWindowKind(int code);
// The registered entries in kind code order.
std::vector<const TWindowKindEntry*> WindowKinds();

// Gives the window made for an opened file a home before its body is read
// (the GUI hands it to a new view) and returns it, or nullptr after its own
// message.
using TWindowHome = std::function<TFuncWinAncestor*(const TWindowKindEntry& kind)>;

// Opens the graph file at path into a new window of the kind its header
// names, made by home, reads the body and names the window after the file.
// nullptr after the message; the caller then drops whatever home made.
TFuncWinAncestor* OpenGraph(const std::string& path, const TWindowHome& home);
// The same into a window without a screen, made by the kind's factory.
std::unique_ptr<TFuncWinAncestor> OpenGraph(const std::string& path);

} // namespace curvex
