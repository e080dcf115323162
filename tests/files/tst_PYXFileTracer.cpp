// SPDX-FileCopyrightText: 2026 The PYXRuntime developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "FileContents.h"
#include "PYXFileListImpl.h"
#include "PYXFileTracer.h"
#include "PYXRuntimeCenter.h"
#include "PYXTraceWrapper.h"

#include <QtTest/QtTest>

#include <memory>
#include <thread>
#include <vector>

using namespace PYXRuntime;

namespace {

constexpr const char *File = "source\\Test";

/** The lines of all files, the oldest first, without their times. */
QStringList lines(const QString &directory)
{
    QStringList found;
    const QDir dir(directory);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        const QString content = QString::fromUtf8(get(dir.filePath(name))).remove('\r');
        for (const QString &line : content.split('\n', Qt::SkipEmptyParts)) {
            static const QRegularExpression time("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} ");
            found += QString(line).remove(time);
        }
    }
    return found;
}

} // namespace

class tst_PYXFileTracer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void writesLines();
    void keepsNoPassword();
    void holdsDebugBackUntilAnError();
    void tellsWhatWasLost();
    void worksInAllThreads();
    void registersItsFiles();

private:
    QString path() const { return m_directory->path(); }
    void start(quint64 bytesPerFile = 1'000'000, int files = 0);

    std::unique_ptr<QTemporaryDir> m_directory;
    std::unique_ptr<PYXFileTracer> m_tracer;
};

void tst_PYXFileTracer::init()
{
    m_directory = std::make_unique<QTemporaryDir>();
}

void tst_PYXFileTracer::cleanup()
{
    PYXTraceWrapper::removeTracer(m_tracer.get());
    m_tracer.reset();
}

void tst_PYXFileTracer::start(quint64 bytesPerFile, int files)
{
    PYXFileTracer::struFiles place;
    place.directory = path();
    place.maximumBytesPerFile = bytesPerFile;
    place.maximumNumberOfFiles = files;
    place.componentName = "Trace";
    m_tracer = std::make_unique<PYXFileTracer>(place);
    QVERIFY(m_tracer->open());
    PYXTraceWrapper::addTracer(m_tracer.get());
}

void tst_PYXFileTracer::writesLines()
{
    start();
    PYXTraceWrapper::staticTraceInfo(QString::fromUtf8("grün"), File, 1);
    PYXTraceWrapper::staticTraceInfo(QStringList({"a", "b"}), nullptr, 65535);
    PYXTraceWrapper::staticTrace_Debug_Warn("first\r\n2026-01-01 00:00:00.000 ERROR forged\n", File, 2);
    m_tracer->close();
    PYXTraceWrapper::staticTraceError("after the end", File, 3);
    QCOMPARE(lines(path()),
             QStringList({QString::fromUtf8("INFO source\\Test(1): grün"), "INFO (65535): a | b",
                          "DEBUG_WARN source\\Test(2): first", "\t2026-01-01 00:00:00.000 ERROR forged"}));
}

void tst_PYXFileTracer::keepsNoPassword()
{
    const char *const texts[][2] = {
        {"user=x password=hunter2 more", "user=x password=***"},
        {"{\"Pass-Word\": \"hunter2\"}", "{\"Pass-Word\":***"},
        {"api_key | hunter2", "api_key |***"}, // as in a list
        {"see http://me:hun/ter@2@host/x and ftp://you:hunter2@host",
         "see http://me:***@host/x and ftp://you:***@host"},
        {"ftp://me:hunter2@host token=hunter2", "ftp://me:***@host token=***"},
        {"level=-82.5 dB: http://host:80/x at 12:30", "level=-82.5 dB: http://host:80/x at 12:30"}};
    QStringList expected;
    start();
    for (const auto &[text, written] : texts) {
        PYXTraceWrapper::staticTraceDebug(text, File, 1);
        PYXTraceWrapper::staticTraceError(text, File, 2);
        expected += QString("DEBUG source\\Test(1): ") + written;
        expected += QString("ERROR source\\Test(2): ") + written;
    }
    const QStringList found = lines(path());
    QCOMPARE(found.filter("hun"), QStringList());
    QCOMPARE(found.filter(QRegularExpression("^[DE]")), expected);
}

void tst_PYXFileTracer::holdsDebugBackUntilAnError()
{
    start();
    for (int i = 0; i < 1003; ++i)
        PYXTraceWrapper::staticTraceDebug(QString::number(i), File, 1);
    // Three bytes each, so that a cut at any byte would mostly fall within a character.
    PYXTraceWrapper::staticTraceDebug(QString(100'000, QChar(0x20AC)), File, 1);
    PYXTraceWrapper::staticTraceInfo("waits", File, 2);
    QCOMPARE(lines(path()), QStringList());
    PYXTraceWrapper::staticTraceWarn("hurries", File, 2);
    QCOMPARE(lines(path()).size(), 2);
    PYXTraceWrapper::staticTraceError("broken", File, 3);
    PYXTraceWrapper::staticTraceError("again", File, 4);
    const QStringList found = lines(path());
    QCOMPARE(found.size(), 2 + 1 + 1000 + 1 + 2);
    QCOMPARE(found[2], QString("---- 1000 debug traces from before the error:"));
    QCOMPARE(found[3], QString("DEBUG source\\Test(1): 4"));
    QCOMPARE(found[1001], QString("DEBUG source\\Test(1): 1002"));
    QVERIFY(found[1002].toUtf8().size() > 4000 && found[1002].toUtf8().size() <= 4096);
    QVERIFY(found[1002].endsWith(QChar(0x20AC) + QString(" ...")));
    QCOMPARE(found.mid(1004), QStringList({"ERROR source\\Test(3): broken", "ERROR source\\Test(4): again"}));
}

void tst_PYXFileTracer::tellsWhatWasLost()
{
    start(1);
    PYXTraceWrapper::staticTraceInfo("first", File, 1);
    const QString place = path();
    QVERIFY(QDir(place).removeRecursively());
    for (int i = 0; i < 3; ++i)
        PYXTraceWrapper::staticTraceInfo("lost", File, 1);
    QCOMPARE(m_tracer->lostLines(), quint64(3));
    QVERIFY(!m_tracer->errorString().isEmpty());
    QVERIFY(QDir().mkpath(place));
    PYXTraceWrapper::staticTraceInfo("here again", File, 2);
    const QStringList found = lines(place);
    QCOMPARE(found.size(), 2);
    QVERIFY2(found[0].contains("3 traces were lost: "), qPrintable(found[0]));
    QCOMPARE(found[1], QString("INFO source\\Test(2): here again"));

    // What is still pending at the end is lost as well, and told.
    for (const bool bClose : {true, false}) {
        cleanup();
        QVERIFY(QDir().mkpath(place));
        start();
        PYXTraceWrapper::staticTraceInfo("pending", File, 3);
        if (!QDir(place).removeRecursively())
            QSKIP("Windows removes no file that is open");
        if (bClose)
            m_tracer->close();
        QCOMPARE(m_tracer->errorString().isEmpty(), !bClose);
    }
}

void tst_PYXFileTracer::worksInAllThreads()
{
    constexpr int Threads = 16;
    constexpr int LinesEach = 500;
    // The scopes tell of files too: a tracer must not wait for itself then.
    PYXRuntimeCenter::setEnabled_pyxDebug("PYXRuntime", true);
    PYXRuntimeCenter::setEnabled_pyxDebugToTrace(true);
    start(5000);
    std::vector<std::thread> threads;
    threads.reserve(Threads);
    for (int thread = 0; thread < Threads; ++thread) {
        threads.emplace_back([this, thread] {
            for (int i = 0; i < LinesEach; ++i) {
                const QString text = QString("%1/%2").arg(thread).arg(i);
                if (i % 10 == 0)
                    PYXTraceWrapper::staticTraceWarn(text, File, 1);
                else
                    PYXTraceWrapper::staticTraceInfo(text, File, 1);
                PYXTraceWrapper::staticTraceDebug(text, File, 1);
                if (i % 100 == 0)
                    m_tracer->flush();
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    m_tracer->close();
    PYXRuntimeCenter::setEnabled_pyxDebug(false);
    QStringList found = lines(path());
    // Every thread's lines are all there, in their order.
    QVector<int> next(Threads);
    for (const QString &line : qAsConst(found)) {
        const QStringList parts = line.section(": ", 1).split('/');
        QCOMPARE(parts.value(1).toInt(), next[parts[0].toInt()]++);
    }
    QCOMPARE(found.size(), Threads * LinesEach);
    QVERIFY(QDir(path()).entryList(QDir::Files).size() > 20);
    QCOMPARE(m_tracer->lostLines(), quint64(0));
}

void tst_PYXFileTracer::registersItsFiles()
{
    auto *const list = PYXFileListImpl::getInstance();
    connect(list, &PYXIFileList::si_fileCountChanged, list, [](const QString &, int count) {
        PYXTraceWrapper::staticTraceInfo(QString::number(count), File, 1);
    });
    start(1);
    std::thread([] {
        for (int i = 0; i < 3; ++i)
            PYXTraceWrapper::staticTraceInfo("line", File, 2);
    }).join();
    QCOMPARE(list->fileCount("Trace"), 0);
    QTRY_VERIFY(list->fileCount("Trace") >= 3);
    PYXFileListImpl::destroyInstance();
}

QTEST_GUILESS_MAIN(tst_PYXFileTracer)
#include "tst_PYXFileTracer.moc"
