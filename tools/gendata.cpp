// gendata FOLDER [--seed N] [--scale X]: writes a folder of made-up workshop
// data, twenty years of it at scale 1.
#include "datagen.h"

#include "core/archive.h"
#include "core/ini.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a folder of made-up workshop data."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("The folder to write into."));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("The seed (default 1)."), QStringLiteral("n"),
                                  QStringLiteral("1"));
    const QCommandLineOption scale(QStringLiteral("scale"), QStringLiteral("Share of the full size (default 1)."),
                                   QStringLiteral("x"), QStringLiteral("1"));
    parser.addOption(seed);
    parser.addOption(scale);
    parser.process(app);
    // showHelp prints the usage and ends the process with exit status 2 when zero or several
    // folders are given.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    // Only folder, seed and scale come from the command line; lastYear and years keep their
    // defaults of 2026 and 20.
    motrivo::DataGenOptions options;
    options.folder = parser.positionalArguments().constFirst();
    // Both options default to the text "1", so leaving them out gives seed 1 and scale 1.
    options.seed = parser.value(seed).toULongLong();
    options.scale = parser.value(scale).toDouble();
    QElapsedTimer timer;
    timer.start();
    try {
        // Any std::exception thrown while writing ends the tool with its message on stderr and
        // exit status 1.
        motrivo::GenerateData(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gendata: %s\n", e.what());
        return 1;
    }
    // elapsed() counts milliseconds, so 2345 ms prints as "written in 2.3 s".
    std::printf("written in %.1f s\n", double(timer.elapsed()) / 1000);
    return 0;
}
