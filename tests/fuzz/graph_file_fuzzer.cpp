// libFuzzer harness over the graph file reader: any bytes, with both checksums
// made right so that the reader gets past them, must be refused or read and
// drawn without a crash, a hang, a leak or unbounded memory.

#include "app/window_kinds.h"
#include "engine/compiler.h"
#include "persist/graph_file.h"
#include "platform/prompt.h"
#include "window/func_win_ancestor.h"
#include "window/window_kind.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdint>
#include <vector>

namespace {

using namespace curvex;

// Every box is answered as cautiously as it can be, and silently.
class TSilentPrompt final : public TPrompt {
public:
    TMsgResult Show(TMsgKind, const std::string&, unsigned buttons) override { return CautiousAnswer(buttons); }
};

void PutSum(std::vector<std::uint8_t>& bytes, std::size_t count, std::size_t at)
{
    std::uint16_t sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum = static_cast<std::uint16_t>(sum + bytes[i]);
    bytes[at] = static_cast<std::uint8_t>(sum & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(sum >> 8);
}

} // namespace

// Fonts and pictures need a GUI application, but never a screen.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    // The font system keeps what it sets up on first use for the process;
    // do that here, before the leak checks of each input start.
    QImage warm(16, 16, QImage::Format_RGB32);
    QPainter(&warm).drawText(0, 12, QStringLiteral("0"));
    RegisterWindowKinds();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TSilentPrompt prompt;
    static QTemporaryDir dir;
    SetPrompt(&prompt);
    std::vector<std::uint8_t> bytes(data, data + size);
    if (bytes.size() >= static_cast<std::size_t>(MinGraphFileSize)) {
        PutSum(bytes, GraphHeaderSize - 2, GraphHeaderSize - 2);
        PutSum(bytes, bytes.size() - 2, bytes.size() - 2);
    }
    const QString path = dir.filePath("input.cxf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    file.close();

    // Opening draws the graph onto the window's bitmap, whatever its kind.
    const auto window = OpenGraph(path.toStdString());
    return 0;
}
