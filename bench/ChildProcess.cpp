/*
 * Spawns a program with its standard output on a pipe, scans that text for a marker, and takes the
 * child's figures from /proc while it exists and from wait4 when it is reaped. Both entry points
 * build argument and environment lists that must outlive the spawn, close the child's pipe ends in
 * the parent, and reap the child on each path that follows a successful spawn. One measures up to
 * the marker and then to the end of the process; the other keeps the child running and takes
 * differences between counter readings.
 */
#include "ChildProcess.h"

#include <cstdio>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {
double residentMiB(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The kernel gives this figure in KiB: "VmRSS: 51200 kB" leaves 51200 and gives 50 MiB.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// TAVRO_BENCH_SMAPS=DIR: the stopped child's memory map, mapping by mapping, is kept as
// DIR/<program>-<pid>.smaps, to see what the resident memory is made of.
void keepMemoryMap(pid_t pid, const QByteArray& program)
{
    const QString dir = qEnvironmentVariable("TAVRO_BENCH_SMAPS");
    if (dir.isEmpty())
        return;
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
    const QString name = QFile::decodeName(program.mid(program.lastIndexOf('/') + 1));
    QFile out(QStringLiteral("%1/%2-%3.smaps").arg(dir, name).arg(pid));
    if (smaps.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
        out.write(smaps.readAll());
}

// User and system time of the whole process so far (threads that ended included).
double cpuSeconds(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // Fields after the command name, which is in parentheses and may hold spaces.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    // The list begins at the process state, the third field of the line, so 11 and 12 are fields
    // 14 and 15, user and system time in clock ticks. With 100 ticks a second, 150 and 50 give 2.0
    // seconds.
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// Each thread's voluntary and involuntary context switches so far, by thread id.
void sampleSwitches(pid_t pid, QHash<QByteArray, qint64>& last)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(tid) + QStringLiteral("/status"));
        // A thread can end between the listing and this open; skipping it leaves its earlier count
        // in the map.
        if (!status.open(QIODevice::ReadOnly))
            continue;
        qint64 count = 0;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:")
                || line.startsWith("nonvoluntary_ctxt_switches:"))
                count += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
        last.insert(tid.toUtf8(), count);
    }
}

QList<QByteArray> mergedEnvironment(const QList<QByteArray>& overrides)
{
    QList<QByteArray> out = overrides;
    for (char** e = environ; e && *e; ++e) {
        const QByteArray entry(*e);
        // The name keeps its '=', so an inherited HOME=/a gives way to HOME=/b but not to
        // HOMEPAGE=c.
        const QByteArray name = entry.left(entry.indexOf('=') + 1);
        bool replaced = false;
        for (const QByteArray& o : overrides)
            replaced |= o.startsWith(name);
        if (!replaced)
            out.append(entry);
    }
    return out;
}

// The pointers lead into the list's own byte arrays, so the list must stay alive and unchanged
// until the spawn has returned. The null at the end terminates the array, as exec requires.
std::vector<char*> pointers(QList<QByteArray>& list)
{
    std::vector<char*> out;
    for (QByteArray& item : list)
        out.push_back(item.data());
    out.push_back(nullptr);
    return out;
}
} // namespace

// A failed pipe or spawn returns the default Result. Otherwise one loop reads the child's output
// until end of file, the time limit or an end at the marker, and the child is then reaped for its
// peak memory.
ChildProcess::Result ChildProcess::run(const QByteArray& program,
    const QList<QByteArray>& arguments, const QList<QByteArray>& environment,
    const QByteArray& marker, int timeoutMs, bool endAtMarker)
{
    Result result;
    // Close-on-exec keeps both ends out of the child, apart from the copies that dup2 makes below.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return result;
    QList<QByteArray> argList { program };
    argList += arguments;
    // TAVRO_BENCH_CHILD_TOOL="valgrind --tool=callgrind ...": the app runs under that tool
    // (scripts/startup-order.sh profiles its start-up this way), with time to spare for it,
    // and always to its own end, where a profiler writes what it saw; the floors run as
    // they are.
    const QByteArray tool = qgetenv("TAVRO_BENCH_CHILD_TOOL").simplified();
    if (!tool.isEmpty() && program == QByteArrayLiteral(TAVRO_APP_BINARY)) {
        argList = tool.split(' ') + argList;
        // The default limit of 20,000 ms becomes 600,000 ms.
        timeoutMs *= 30;
        endAtMarker = false;
    }
    // The tool's first word when there is a tool, else the program itself; posix_spawnp looks a
    // bare name up on PATH.
    const QByteArray executable = argList.constFirst();
    QList<QByteArray> envList = mergedEnvironment(environment);
    std::vector<char*> argv = pointers(argList);
    std::vector<char*> envp = pointers(envList);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    // 2: the child's log too, and everything it printed up to its line.
    const bool keepAll = qEnvironmentVariableIntValue("TAVRO_BENCH_SHOW_OUTPUT") == 2;
    if (keepAll)
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    // Started before the spawn, so the time to the marker includes creating and loading the
    // process.
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    const int spawned
        = posix_spawnp(&pid, executable.constData(), &actions, nullptr, argv.data(), envp.data());
    // The parent's write end is closed next: while it stayed open, the read below would not report
    // end of file after the child exits.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        return result;
    }

    QByteArray pending;
    bool open = true;
    while (open && timer.elapsed() < timeoutMs) {
        pollfd p { fds[0], POLLIN, 0 };
        // The short poll brings the loop back to its time check even when the child prints
        // nothing.
        if (::poll(&p, 1, 50) <= 0)
            continue;
        char buffer[4096];
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0) {
            open = false;
            break;
        }
        // Text is gathered across reads because the marker may be split between two of them. Once
        // it has been seen, output is still read but dropped, so that a full pipe does not block
        // the child.
        if (!result.sawMarker) {
            pending.append(buffer, n);
            if (pending.contains(marker)) {
                result.sawMarker = true;
                result.output = pending;
                // Taken before the stop and the /proc reads, so their cost is not in the figure.
                result.msToMarker = double(timer.nsecsElapsed()) / 1e6;
                ::kill(pid, SIGSTOP);
                result.rssAtMarkerMiB = residentMiB(pid);
                keepMemoryMap(pid, program);
                if (keepAll)
                    std::fprintf(stderr, "----\n%s\n", pending.constData());
                if (endAtMarker) {
                    ::kill(pid, SIGKILL);
                    break;
                }
                ::kill(pid, SIGCONT);
            }
        }
    }
    ::close(fds[0]);
    // After end of file open is false and the child is left to exit by itself. It is still true
    // after a timeout, and after the kill at the marker, which needs no second one.
    if (open && !(endAtMarker && result.sawMarker))
        ::kill(pid, SIGKILL); // it did not finish in time
    // What the program said, when asked for, to see why a marker never came.
    if (!result.sawMarker && qEnvironmentVariableIsSet("TAVRO_BENCH_SHOW_OUTPUT"))
        std::fprintf(stderr, "%s\n", pending.right(4000).constData());
    // ru_maxrss is in KiB on Linux, so 102400 gives 100 MiB.
    int status = 0;
    rusage usage {};
    if (::wait4(pid, &status, 0, &usage) == pid)
        result.peakRssMiB = double(usage.ru_maxrss) / 1024.0;
    return result;
}

// The child is killed at the end of the window, not asked to quit. One that does not get ready in
// time is killed as well, and its Window keeps the default values.
ChildProcess::Window ChildProcess::watch(const QByteArray& program,
    const QList<QByteArray>& arguments, const QList<QByteArray>& environment,
    const QByteArray& marker, const std::function<bool()>& ready, int windowMs, bool askPaints,
    int timeoutMs)
{
    Window result;
    int out[2];
    int in[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return result;
    if (pipe2(in, O_CLOEXEC) != 0) {
        ::close(out[0]);
        ::close(out[1]);
        return result;
    }
    QList<QByteArray> argList { program };
    argList += arguments;
    QList<QByteArray> envList = mergedEnvironment(environment);
    std::vector<char*> argv = pointers(argList);
    std::vector<char*> envp = pointers(envList);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned
        = posix_spawnp(&pid, program.constData(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(in[0]);
    if (spawned != 0) {
        ::close(out[0]);
        ::close(in[1]);
        return result;
    }

    QByteArray pending;
    // Reads what the child printed for up to ms; true once pending holds text.
    const auto readFor = [&](int ms, const QByteArray& text) {
        QElapsedTimer waited;
        waited.start();
        // Returns at once when pending already holds text, so a caller waiting for fresh output
        // clears pending first.
        while (!pending.contains(text) && waited.elapsed() < ms) {
            pollfd p { out[0], POLLIN, 0 };
            if (::poll(&p, 1, 50) <= 0)
                continue;
            char buffer[4096];
            const ssize_t n = ::read(out[0], buffer, sizeof buffer);
            if (n <= 0)
                return false;
            pending.append(buffer, n);
        }
        return pending.contains(text);
    };
    // The child's paint totals, asked on its standard input.
    const auto paints = [&](qint64& frames, qint64& area) {
        pending.clear();
        if (::write(in[1], "\n", 1) != 1 || !readFor(5000, "tavro: paints "))
            return false;
        readFor(1000, "\n");
        // Skips the 14 characters of the prefix: "tavro: paints 12 3400" gives 12 frames and an
        // area of 3400.
        const QByteArray line = pending.mid(pending.indexOf("tavro: paints ") + 14);
        const QList<QByteArray> fields = line.left(line.indexOf('\n')).split(' ');
        frames = fields.value(0).toLongLong();
        area = fields.value(1).toLongLong();
        return true;
    };

    // One timer covers both the marker and ready(), so the two waits share timeoutMs.
    QElapsedTimer timer;
    timer.start();
    bool isReady = readFor(timeoutMs, marker);
    // The text is one the child is not expected to print; each round just takes in output for
    // about 100 ms before ready() is asked again.
    while (isReady && ready && !ready() && timer.elapsed() < timeoutMs)
        readFor(100, QByteArrayLiteral("\x01never"));
    // Asked once more, since the loop may have ended on the time limit; an empty ready counts as
    // true.
    isReady = isReady && (!ready || ready());
    // Totals from before the window, subtracted later so that start-up painting is not counted.
    qint64 framesBefore = 0;
    qint64 areaBefore = 0;
    if (isReady && askPaints)
        isReady = paints(framesBefore, areaBefore);
    if (isReady) {
        QHash<QByteArray, qint64> first;
        sampleSwitches(pid, first);
        const double cpuStart = cpuSeconds(pid);
        QElapsedTimer window;
        window.start();
        QHash<QByteArray, qint64> last = first;
        // Sampled every half second, so that a thread that ends keeps its count.
        while (window.elapsed() < windowMs) {
            // Emptied each round so that hours of output would not pile up; reading it also keeps
            // the pipe from filling.
            pending.clear();
            readFor(std::min<qint64>(500, windowMs - window.elapsed()), QByteArrayLiteral("\x01"));
            sampleSwitches(pid, last);
        }
        // The measured length, which can run a little past windowMs.
        result.seconds = double(window.nsecsElapsed()) / 1e9;
        qint64 switches = 0;
        // A thread that was there at the start adds its difference, a new one its whole count: 100
        // to 130 adds 30, a new thread at 7 adds 7, 37 in all.
        for (auto it = last.cbegin(); it != last.cend(); ++it)
            switches += it.value() - first.value(it.key(), 0);
        result.contextSwitches = double(switches);
        // Counts the threads seen at any sample, including those that have ended.
        result.threads = int(last.size());
        qint64 framesAfter = 0;
        qint64 areaAfter = 0;
        // Asked after the last switch sample, so answering adds nothing to those counts.
        if (askPaints && paints(framesAfter, areaAfter)) {
            result.frames = framesAfter - framesBefore;
            result.area = areaAfter - areaBefore;
        }
        ::kill(pid, SIGKILL);
        int status = 0;
        rusage usage {};
        if (::wait4(pid, &status, 0, &usage) == pid) {
            // Whole seconds plus microseconds: 3 s and 500,000 us make 3.5, and a start of 1.25
            // leaves 2.25 s.
            const double end = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
                + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
            result.cpuSeconds = end - cpuStart;
            result.ready = true;
        }
    } else {
        if (qEnvironmentVariableIsSet("TAVRO_BENCH_SHOW_OUTPUT"))
            std::fprintf(stderr, "%s\n", pending.right(4000).constData());
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    ::close(out[0]);
    ::close(in[1]);
    return result;
}
