/*
 * Runs the save, bitmap export, open and print commands on a small window with scripted answers in
 * place of real dialogs. TScriptedChoosers puts itself in as the current choosers when built, so a
 * test creates it before calling a command. The commands read their answers from its fields, and
 * it logs the titles, filters and proposed names they passed in. The window logs the names it was
 * told to save to, and the printer counts finished documents. Each test sets the answers, calls a
 * command and compares the logs.
 */
#include "window/document_commands.h"

#include "platform/choosers.h"
#include "platform/printer.h"
#include "scripted_prompt.h"
#include "window/func_win_ancestor.h"
#include "window/window_kind.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace curvex {
namespace {

using testing::TScriptedPrompt;

// The entry the test windows name; they are made by hand, never registered.
const TWindowKindEntry TestKind{};

// A window that records where it was saved.
class TSavingWindow : public TFuncWinAncestor {
public:
    // A virtual call in a constructor reaches this class's own override, so the window has its 30
    // by 20 bitmap before a test exports, prints or selects from it.
    TSavingWindow() { InitNewGraph(); }
    std::string GetGraphKindName() const override { return "Test Kind"; }
    std::string FormCaption() const override { return "Test Graph Window"; }
    const TWindowKindEntry& KindEntry() const override { return TestKind; }
    void InitNewGraph() override { ApplyBitmapSize(30, 20); }
    bool LoadGraphData(TGraphFileReader&) override { return false; }
    bool SaveGraphToFile(const std::string& name) override
    {
        // Logs the name and reports success without touching the disk, so the /tmp names in the
        // tests create no files.
        SavedTo.push_back(name);
        return true;
    }
    void RedrawGraph() override
    {
        RedrawWith(clWhite, [] {});
    }
    void EditGraphSettings() override {}
    void UpdateStatusLine() override {}

protected:
    void WriteGraphBody(TGraphFileWriter&) const override {}

public:
    std::vector<std::string> SavedTo;
};

// Counts the pages of each job; says it printed to a file when told to.
class TCountingPrinter : public TPrinterTarget {
public:
    // Pages refers to the chooser's counter because the printer is handed away and may be gone
    // when the test reads the count.
    TCountingPrinter(int& pages, std::string file) : Pages(pages), File(std::move(file)) {}
    QPainter* BeginDocument() override
    {
        Painter = std::make_unique<QPainter>(&Page);
        return Painter.get();
    }
    void EndDocument() override
    {
        // Ends painting on Page before the document counts as finished.
        Painter.reset();
        ++Pages;
    }
    std::string OutputFile() const override { return File; }

private:
    int& Pages;
    std::string File;
    // Declared before Painter so that it is destroyed after it; a QPainter must end before its
    // paint device goes.
    QImage Page{40, 40, QImage::Format_RGB32};
    std::unique_ptr<QPainter> Painter;
};

class TScriptedChoosers final : public TChoosers {
public:
    // Keeps the choosers it displaces for the destructor to put back, so nested objects have to go
    // in reverse order of creation.
    TScriptedChoosers() : Previous(SetChoosers(this)) {}
    ~TScriptedChoosers() override { SetChoosers(Previous); }
    bool ChooseColor(TColor, TColor&) override { return false; }
    bool ChooseFont(TFontSpec&) override { return false; }
    bool ChooseOpenFile(const TFileDialogInfo& dialog, std::string& path) override
    {
        Dialogs.push_back(dialog);
        // The path is written even on a cancel, so a command must go by the returned answer and
        // not by the path.
        path = Path;
        return Answer;
    }
    bool ChooseSaveFile(const TFileDialogInfo& dialog, std::string& path) override
    {
        // Forwards to the form with a filter and drops the index, so both kinds of save dialog
        // land in the same logs.
        int filter = 0;
        return ChooseSaveFile(dialog, path, filter);
    }
    bool ChooseSaveFile(const TFileDialogInfo& dialog, std::string& path, int& filterIndex) override
    {
        Titles.push_back(dialog.Title);
        Dialogs.push_back(dialog);
        // path comes in as the proposal and leaves as the answer, so it is logged before being
        // overwritten.
        Proposed.push_back(path);
        path = Path;
        filterIndex = Filter;
        return Answer;
    }
    bool ChoosePrint(TPrintRequest& request) override
    {
        // Copied before the answers go in, so Asked shows what the command offered and not what
        // was chosen.
        Asked = request;
        request.Copies = Copies;
        // Printing the selection stays chosen only if the command had preselected it and the
        // dialog is accepted.
        request.SelectionChosen = request.SelectionChosen && Answer;
        return Answer;
    }
    std::unique_ptr<TPrinterTarget> PrintTarget() override
    {
        return std::make_unique<TCountingPrinter>(Pages, PrintFile);
    }

    bool Answer = true;
    std::string Path;
    int Filter = 0;
    int Copies = 1;
    std::string PrintFile;
    std::vector<std::string> Titles;
    std::vector<TFileDialogInfo> Dialogs;
    // The names the save dialogs were opened with.
    std::vector<std::string> Proposed;
    TPrintRequest Asked;
    int Pages = 0;

private:
    TChoosers* Previous;
};

TEST(DocumentCommands, SaveAsksForANameOnlyWhenTheWindowHasNone)
{
    TScriptedChoosers choosers;
    TSavingWindow window;
    choosers.Answer = false;
    SaveDocument(window);
    EXPECT_TRUE(window.SavedTo.empty());
    choosers.Answer = true;
    choosers.Path = "/tmp/first.cxf";
    SaveDocument(window);
    EXPECT_EQ(window.FileName(), "/tmp/first.cxf");
    EXPECT_EQ(window.Caption(), "Test Kind - [first.cxf]");
    choosers.Path = "/tmp/other.cxf";
    SaveDocument(window); // named now: no chooser
    SaveDocumentAs(window);
    EXPECT_EQ(window.SavedTo, (std::vector<std::string>{"/tmp/first.cxf", "/tmp/first.cxf", "/tmp/other.cxf"}));
    // One title comes from the cancelled dialog, one from the first real save and one from
    // SaveDocumentAs. Saving the named window adds to SavedTo but not here.
    EXPECT_EQ(choosers.Titles, (std::vector<std::string>{"Save File As", "Save File As", "Save File As"}));
    choosers.Path.clear(); // OK without a name saves nothing
    SaveDocumentAs(window);
    EXPECT_EQ(window.SavedTo.size(), 3u);
}

TEST(DocumentCommands, BitmapFormatFollowsTheNameThenTheFilter)
{
    TScriptedChoosers choosers;
    TSavingWindow window;
    QTemporaryDir dir;
    struct TCase {
        const char* Name;
        int Filter;
        const char* Signature;
    };
    // An extension in the name wins in either letter case: named.PNG becomes a PNG although filter
    // 1 gives a BMP for plain2. The file is then opened under exactly the chosen name, so no
    // extension may be added to plain.
    for (const TCase& c : {TCase{"plain", 0, "\x89PNG"}, TCase{"plain2", 1, "BM"}, TCase{"named.bmp", 0, "BM"},
                           TCase{"named.PNG", 1, "\x89PNG"}}) {
        choosers.Path = dir.filePath(c.Name).toStdString();
        choosers.Filter = c.Filter;
        SaveDocumentBitmap(window);
        QFile file(QString::fromStdString(choosers.Path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.Name;
        EXPECT_TRUE(file.readAll().startsWith(c.Signature)) << c.Name;
    }
    EXPECT_EQ(choosers.Titles.front(), "Save As Bitmap File");
}

// The dialogs' filters, the names they propose and the folder each kind starts in.
TEST(DocumentCommands, DialogsProposeTheGraphsNameAndKeepTheirFolders)
{
    TScriptedChoosers choosers;
    TSavingWindow window;
    choosers.Answer = false;
    SaveDocumentBitmap(window); // never saved: a name of its own
    SaveDocumentAs(window);
    choosers.Answer = true;
    choosers.Path = "/tmp/orbit.cxf";
    SaveDocument(window);
    choosers.Answer = false;
    SaveDocumentBitmap(window);
    SaveDocumentAs(window);
    std::string opened;
    ChooseGraphToOpen(opened);
    // In call order: two dialogs before the first save, the naming save itself, then two after it.
    // The export swaps orbit.cxf for orbit.png and drops the folder, while Save As proposes the
    // full path. The open dialog logs no proposal.
    EXPECT_EQ(choosers.Proposed, (std::vector<std::string>{"graph.png", "", "", "orbit.png", "/tmp/orbit.cxf"}));
    const struct {
        const char* Title;
        const char* Filter;
        const char* Extension;
        const char* Folder;
    } dialogs[] = {
        {"Save As Bitmap File",
         "PNG File (*.png)|*.png|Bitmap File (*.bmp)|*.bmp|SVG File (*.svg)|*.svg|PDF File (*.pdf)|*.pdf", "png",
         "Bitmap"},
        {"Open A Curvex File", "Curvex graphs (*.cxf)|*.cxf|All files (*)|*", "cxf", "Graph"},
        {"Save File As", "Curvex graphs (*.cxf)", "cxf", "Graph"},
    };
    for (const auto& d : dialogs) {
        const auto asked = std::find_if(choosers.Dialogs.begin(), choosers.Dialogs.end(),
                                        [&](const TFileDialogInfo& info) { return info.Title == d.Title; });
        // Stops the test here, since the checks below would otherwise dereference the end
        // iterator.
        ASSERT_NE(asked, choosers.Dialogs.end()) << d.Title;
        EXPECT_EQ(asked->Filter, d.Filter) << d.Title;
        EXPECT_EQ(asked->DefaultExtension, d.Extension) << d.Title;
        EXPECT_EQ(asked->FolderKind, d.Folder) << d.Title;
    }
}

TEST(DocumentCommands, PrintOffersTheRegionPrintsTheCopiesAndNamesTheFile)
{
    TScriptedPrompt prompt;
    TScriptedChoosers choosers;
    TSavingWindow window;
    choosers.Answer = false;
    PrintDocument(window);
    EXPECT_EQ(choosers.Pages, 0);
    EXPECT_FALSE(choosers.Asked.SelectionAllowed);

    choosers.Answer = true;
    choosers.Copies = 2;
    // With a region selected, the next request must both allow the selection and arrive with it
    // already chosen.
    window.SelectRegion(QPoint(1, 1), QPoint(9, 9));
    PrintDocument(window);
    EXPECT_TRUE(choosers.Asked.SelectionAllowed);
    EXPECT_TRUE(choosers.Asked.SelectionChosen);
    // The count rises once per EndDocument, so two copies mean two complete documents.
    EXPECT_EQ(choosers.Pages, 2);
    EXPECT_TRUE(prompt.Shown.empty());

    choosers.Copies = 1;
    choosers.PrintFile = "/tmp/curvex-print-1.pdf";
    // A printer that names an output file makes the command report it, so the message is scripted
    // before the call. One more copy takes the count from 2 to 3.
    prompt.Expect("Printed To File /tmp/curvex-print-1.pdf");
    PrintDocument(window);
    EXPECT_EQ(choosers.Pages, 3);
    prompt.VerifyAllShown();
}

} // namespace
} // namespace curvex
