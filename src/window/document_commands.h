#pragma once

// The File menu's commands on one graph window: save, save as, save as
// bitmap and print, with their choosers and messages. The frame runs them on
// its active window; they need no screen.

#include <string>

namespace curvex {

class TFuncWinAncestor;

// The graph file name from the save chooser; false on Cancel or no name.
bool ChooseGraphSaveName(std::string& path);
// The graph file to open from the open chooser; false on Cancel or no name.
bool ChooseGraphToOpen(std::string& path);

// Save File: under the window's name, or as a name the user picks when it has none.
void SaveDocument(TFuncWinAncestor& window);
// Save File As: under a name the user picks, the window's own proposed; nothing on Cancel.
void SaveDocumentAs(TFuncWinAncestor& window);
// Save As Bitmap File: PNG, BMP, SVG or PDF by the name's extension, else by
// the chooser's filter; the name proposed is the graph's with ".png".
void SaveDocumentBitmap(TFuncWinAncestor& window);
// Print: the print chooser (the region may be chosen when there is one), the
// copies, and where the pages went when they went to a file.
void PrintDocument(TFuncWinAncestor& window);
// Print Preview: the page Print would print, in the print preview.
void PreviewDocument(TFuncWinAncestor& window);

} // namespace curvex
