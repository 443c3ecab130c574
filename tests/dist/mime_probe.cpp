// Prints the MIME type Qt's database gives each file named on the command
// line, by content and name as a file manager asks for it.

#include <QCoreApplication>
#include <QMimeDatabase>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QMimeDatabase database;
    for (const QString& path : QCoreApplication::arguments().mid(1))
        out << database.mimeTypeForFile(path).name() << '\n';
    return 0;
}
