#pragma once

// The base of the function objects of a 3D window: besides the operations of
// every function object, each turns itself into wire-line segments of the
// window's store and is saved to and read from the graph file.

#include "platform/prompt.h"
#include "window/graph_func_obj.h"

#include <cstdint>
#include <memory>
#include <string>

namespace curvex {

class TLineObj;
class TGraphFileReader;
class TGraphFileWriter;

// The type byte in front of each 3D function record.
inline constexpr std::uint8_t Func3DTypeRotated = 0;
inline constexpr std::uint8_t Func3DTypeSurface = 1;

// Values and bounds of the 3D functions are kept within -Func3DLimit..Func3DLimit.
inline constexpr long double Func3DLimit = 700.0L;

// The message of a full store: the function is shown as far as it fits.
inline constexpr const char* StoreFullText = "3D Window Full, Partial Function Will be Displayed";

class TGraph3DFuncObj : public TGraphFuncObj {
public:
    // Appends this function's segments to store, tagged with index (its
    // position in the window's list). A full store or a failed allocation
    // stops the generation with its message; what was added stays.
    virtual void GenerateWireframe(int index, TLineObj& store) = 0;
    // Writes the type byte, the object's record and its calculator record.
    virtual void SaveToDisk(TGraphFileWriter& writer) const = 0;
    // Reads what follows the type byte; false, after its message, on a
    // failed read, a refused field or a definition that does not compile.
    virtual bool ReadFromDisk(TGraphFileReader& reader) = 0;

    // The message of an AddSegment result: 1 store full, 2 out of memory,
    // anything else undetermined.
    static void ShowStoreError(int code);
};

// While it lives, the store's full message is shown once, however many
// functions find the store full (a load or a redraw says it once); every
// other message passes through.
class TStoreFullOnce final : public TPrompt {
public:
    TStoreFullOnce();
    ~TStoreFullOnce() override;
    TStoreFullOnce(const TStoreFullOnce&) = delete;
    TStoreFullOnce& operator=(const TStoreFullOnce&) = delete;

    TMsgResult Show(TMsgKind kind, const std::string& text, unsigned buttons) override;

private:
    TPrompt& Inner;
    TPrompt* Previous;
    bool Shown = false;
};

// The most wire lines of one family, and the largest detail n with
// lines + (lines - 1) * n <= 100 beside a family of lines.
inline constexpr int MaxWireLines = 100;
int MaxWireDetail(int lines);

// A function value beyond -700..700 is clamped to the limit with roundDown
// and refused (false) without it; values that are not numbers are refused.
bool ClampFunc3DValue(long double& value, bool roundDown);

// Evaluates a bound or point field of the 3D dialogs: false with the message
// (name + ": " + the error, or the range refusal) when it does not evaluate
// or lies outside -700..700.
bool EvalFunc3DNumber(const std::string& text, const std::string& name, long double& value, std::string& message);

// Reads one type byte and the object it names; nullptr, after its message,
// when the type is unknown or the object cannot be read.
std::unique_ptr<TGraph3DFuncObj> ReadFunc3D(TGraphFileReader& reader);

} // namespace curvex
