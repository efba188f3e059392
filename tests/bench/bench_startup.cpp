// Start-up time to the first window on screen: the program's own start-up
// (up to the login window) against a bare Qt Widgets program that shows one
// window. Both run as fresh processes of this executable, started the same
// way, and quit as soon as their first window is exposed; the program itself
// never quits that way.
//
//   QT_QPA_PLATFORM=offscreen build/tests/bench_startup
//   xvfb-run -a build/tests/bench_startup
#include "app/startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstring>

namespace {

const char* const kChildFlag = "--child";
constexpr int kRounds = 31;
constexpr double kBudget = 1.3;

class QuitOnFirstExpose : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType()
            && static_cast<QWindow*>(watched)->isExposed())
            QCoreApplication::exit(0);
        return false;
    }
};

int runChild(bool program, int argc, char** argv)
{
    if (program)
        motrivo::PrepareProcess();
    QApplication app(argc, argv);
    QuitOnFirstExpose quitter;
    app.installEventFilter(&quitter);
    QWidget bare;
    if (program) {
        motrivo::StartUp();
    } else {
        bare.setWindowTitle(QStringLiteral("bare"));
        bare.resize(440, 300);
        bare.show();
    }
    return app.exec();
}

// Milliseconds from starting the process to its end.
double launch(const QString& mode)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kChildFlag), mode});
    if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        qFatal("the %s start-up did not finish cleanly", qPrintable(mode));
    return timer.nsecsElapsed() / 1e6;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double fastest(const QList<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

}  // namespace

class BenchStartup : public QObject {
    Q_OBJECT

private slots:
    void bareWindow() { QBENCHMARK { launch(QStringLiteral("bare")); } }
    void loginWindow() { QBENCHMARK { launch(QStringLiteral("program")); } }

    // Side by side, alternating, so that both meet the same machine load.
    // The budget is checked on the fastest run of each, the one least
    // disturbed by other work on the machine; the medians are shown too.
    void loginWithinBudgetOfBareWindow()
    {
        launch(QStringLiteral("bare"));  // warm the file cache for both
        launch(QStringLiteral("program"));
        QList<double> bare, program;
        for (int i = 0; i < kRounds; ++i) {
            bare << launch(QStringLiteral("bare"));
            program << launch(QStringLiteral("program"));
        }
        const double ratio = fastest(program) / fastest(bare);
        qInfo("start-up to the first exposed window, %d runs each: fastest bare %.1f ms, login %.1f ms, ratio %.2f "
              "(budget %.1f); medians bare %.1f ms, login %.1f ms, ratio %.2f",
              kRounds, fastest(bare), fastest(program), ratio, kBudget, median(bare), median(program),
              median(program) / median(bare));
        QVERIFY2(ratio <= kBudget, qPrintable(QStringLiteral("ratio %1").arg(ratio)));
    }
};

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], kChildFlag) == 0)
        return runChild(std::strcmp(argv[2], "program") == 0, argc, argv);
    QCoreApplication app(argc, argv);
    BenchStartup bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_startup.moc"
