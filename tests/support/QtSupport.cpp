#include "tests/support/QtSupport.h"

#include "tests/support/Sandbox.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>
#include <poll.h>
#include <sys/pidfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <csignal>
#include <ctime>

#include <algorithm>
#include <array>
#include <filesystem>
#include <thread>
#include <vector>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << bytes.size() << " bytes " << testing::PrintToString(bytes.left(64).toStdString());
}

namespace skrim::test {

namespace {

constexpr const char* kChildRun = "SKRIM_TEST_CHILD_RUN";
constexpr const char* kFakedClockRun = "SKRIM_TEST_FAKED_CLOCK";
/// Where the faketime command finds the libraries that it preloads: the loader names the folder of its own libraries
/// $LIB.
constexpr const char* kFaketimeFolder = "/usr/$LIB/faketime/";
constexpr double kSecondsInAYear = 365.0 * 24 * 3600;

} // namespace

bool hasFaketime()
{
    return !QStandardPaths::findExecutable("faketime").isEmpty();
}

void preloadFaketime(QProcessEnvironment& environment, const QString& library)
{
    const QString preloaded = environment.value("LD_PRELOAD");
    const QString ours = kFaketimeFolder + library;
    environment.insert("LD_PRELOAD", preloaded.isEmpty() ? ours : ours + ' ' + preloaded);
#if defined(__SANITIZE_ADDRESS__)
    // The address checks' runtime refuses to start behind a library preloaded before it ("ASan runtime does not come
    // first"), for fear of allocators of their own: faketime's has none.
    const QString options = environment.value("ASAN_OPTIONS");
    environment.insert("ASAN_OPTIONS", (options.isEmpty() ? "" : options + ':') + "verify_asan_link_order=0");
#endif
}

bool isUnderFakedClock()
{
    if (qEnvironmentVariableIsSet(kFakedClockRun)) {
        // A library that could not be preloaded leaves the true clock, and the test would prove nothing.
        timespec faked{};
        clock_gettime(CLOCK_MONOTONIC, &faked);
        EXPECT_GT(double(faked.tv_sec) - systemSeconds(), kSecondsInAYear) << "the monotonic clock is not faked";
        return true;
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kFakedClockRun, "1");
    preloadFaketime(environment);
    environment.insert("FAKETIME", "+0");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    child.start(QCoreApplication::applicationFilePath(),
                {QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
    EXPECT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAll().right(2000).toStdString();
    return false;
}

double systemSeconds()
{
    timespec now{};
    syscall(SYS_clock_gettime, CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

bool killChildRun(const std::function<bool()>& isReady, std::chrono::milliseconds after)
{
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(PrivateHome::kInParentsHome, "1");
    environment.insert(kChildRun, "1");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
    const auto hasEnded = [&child] { return child.state() == QProcess::NotRunning; };
    if (!waitUntil([&] { return isReady() || hasEnded(); }) || hasEnded()) {
        ADD_FAILURE() << "the child ended before it was ready";
        return false;
    }
    (void)!waitUntil(hasEnded, after);
    if (hasEnded())
        return false;
    // Only while it runs: a kill of its id 0 would end this process too.
    kill(pid_t(child.processId()), SIGKILL);
    return child.waitForFinished();
}

bool isChildRun()
{
    return qEnvironmentVariableIsSet(kChildRun);
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

bool stopChild(pid_t child)
{
    // By a hold: a service's own thread may reap it meanwhile, once it has ended.
    if (!HeldProcess(child).signal(SIGSTOP))
        return false;
    int status = 0;
    pid_t reported = 0;
    do
        reported = waitpid(child, &status, WUNTRACED);
    while (reported < 0 && errno == EINTR);
    return reported == child && WIFSTOPPED(status);
}

std::vector<pid_t> childrenOf(pid_t parent)
{
    std::vector<pid_t> children;
    for (const QString& thread :
         QDir(QStringLiteral("/proc/%1/task").arg(parent)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QByteArray& child :
             fileBytes(QStringLiteral("/proc/%1/task/%2/children").arg(parent).arg(thread)).split(' ')) {
            if (const pid_t pid = child.toInt(); pid > 0)
                children.push_back(pid);
        }
    }
    return children;
}

namespace {

/// Every thread of it: until then one may still take and answer what it is sent.
bool hasStopped(pid_t process)
{
    const QStringList threads =
        QDir(QStringLiteral("/proc/%1/task").arg(process)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return !threads.isEmpty() && std::ranges::all_of(threads, [process](const QString& thread) {
        const QByteArray fields = fileBytes(QStringLiteral("/proc/%1/task/%2/stat").arg(process).arg(thread));
        return fields.mid(fields.lastIndexOf(')') + 2, 1) == "T";
    });
}

/// The first child of `parent` for which `holds` holds, once there is one; 0 where none came.
pid_t firstChild(pid_t parent, const std::function<bool(pid_t)>& holds)
{
    pid_t found = 0;
    const bool isFound = waitUntil([&] {
        const std::vector<pid_t> children = childrenOf(parent);
        return !children.empty() && holds(found = children.front());
    });
    return isFound ? found : 0;
}

/// Before its exec the helper could not have asked for anything yet.
bool runsAProgramOfItsOwn(pid_t child)
{
    std::error_code error;
    const std::filesystem::path program =
        std::filesystem::read_symlink(QStringLiteral("/proc/%1/exe").arg(child).toStdString(), error);
    return !error && program != std::filesystem::read_symlink("/proc/self/exe", error);
}

} // namespace

bool stopProcess(pid_t process)
{
    return stopProcess(HeldProcess(process));
}

bool stopProcess(const HeldProcess& process)
{
    // Whether it has ended is asked of the hold first: once it has, its id may be another's, whose threads are read.
    return process.signal(SIGSTOP) &&
           waitUntil([&process] { return process.hasEnded() || hasStopped(process.pid()); }) && !process.hasEnded();
}

bool stopChildWithItsOwn(pid_t child)
{
    const std::vector<pid_t> own = childrenOf(child);
    return std::ranges::all_of(own, [](pid_t process) { return stopProcess(process); }) && stopChild(child);
}

bool aCrashEndsTheHelper(const std::function<void()>& startHelper, bool isStopped,
                         const std::function<bool(pid_t)>& isChildReady)
{
    const pid_t application = fork();
    if (application == 0) {
        startHelper();
        _exit(0);
    }
    // Held as they come, while their parents keep their ids: once the application is killed they are orphans, reaped
    // as soon as they end, and by its id one that had ended could be another program's process by the end of the wait.
    std::vector<HeldProcess> helpers{HeldProcess(firstChild(application, runsAProgramOfItsOwn))};
    if (helpers.front().pid() > 0 && isChildReady)
        helpers.emplace_back(
            firstChild(helpers.front().pid(), [&](pid_t child) { return isChildReady(child) && stopProcess(child); }));
    if (helpers.front().pid() > 0 && isStopped) {
        EXPECT_TRUE(stopProcess(helpers.front().pid()));
    }
    kill(application, SIGKILL);
    waitpid(application, nullptr, 0);
    const bool haveCome = std::ranges::none_of(helpers, [](const HeldProcess& helper) { return helper.pid() == 0; });
    EXPECT_TRUE(haveCome) << "a helper did not come";
    const auto hasItEnded = [](const HeldProcess& helper) { return helper.hasEnded(); };
    const bool areGone = waitUntil([&] { return std::ranges::all_of(helpers, hasItEnded); }, std::chrono::seconds(5));
    for (const HeldProcess& helper : helpers)
        helper.signal(SIGKILL);
    return haveCome && areGone;
}

HeldProcess::HeldProcess(pid_t process, std::optional<unsigned long long> startTicks)
{
    const int descriptor = process > 0 ? pidfd_open(process, 0) : -1;
    if (descriptor < 0)
        return;
    descriptor_ = std::make_shared<const Descriptor>(descriptor);
    // Read once it is held: the process named by the descriptor has the id for as long as it is not reaped.
    if (startTicks && startTicksOf(process) != startTicks)
        descriptor_.reset();
    else
        pid_ = process;
}

bool HeldProcess::signal(int signal) const
{
    return descriptor_ && pidfd_send_signal(descriptor_->fd, signal, nullptr, 0) == 0;
}

bool HeldProcess::hasEnded() const
{
    pollfd ended{.fd = descriptor_ ? descriptor_->fd : -1, .events = POLLIN, .revents = 0};
    return !descriptor_ || (TEMP_FAILURE_RETRY(poll(&ended, 1, 0)) != 0);
}

std::optional<unsigned long long> startTicksOf(pid_t process)
{
    // "pid (name) state ppid ...": the name may hold anything, the start is the 20th field after it.
    const QByteArray stat = fileBytes(QStringLiteral("/proc/%1/stat").arg(process));
    const qsizetype close = stat.lastIndexOf(')');
    const QList<QByteArray> fields = close < 0 ? QList<QByteArray>() : stat.mid(close + 2).split(' ');
    bool isNumber = false;
    const unsigned long long start = fields.value(19).toULongLong(&isNumber);
    return isNumber ? std::optional(start) : std::nullopt;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

long long dataBytesOf(pid_t process)
{
    const QByteArray status = fileBytes(QString("/proc/%1/status").arg(process));
    const qsizetype at = status.indexOf("VmData:");
    return at < 0
               ? -1
               : status.mid(at + 7, status.indexOf('\n', at) - at - 7).trimmed().split(' ').value(0).toLongLong() << 10;
}

bool hasEnded(pid_t process)
{
    // "pid (name) state ...", where the name may hold anything.
    const QByteArray fields = fileBytes(QStringLiteral("/proc/%1/stat").arg(process));
    return fields.isEmpty() || fields.mid(fields.lastIndexOf(')') + 2, 1) == "Z";
}

void makeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << path.toStdString();
}

QByteArray withRepeatedScan(const QByteArray& progressiveJpeg, int times)
{
    const qsizetype second = progressiveJpeg.indexOf("\xFF\xDA", progressiveJpeg.indexOf("\xFF\xDA") + 2);
    const qsizetype third = progressiveJpeg.indexOf("\xFF\xDA", second + 2);
    EXPECT_GT(second, 0) << "not a progressive JPEG";
    EXPECT_GT(third, second) << "not a progressive JPEG";
    if (second <= 0 || third <= second)
        return progressiveJpeg;
    const QByteArray scan = progressiveJpeg.mid(second, third - second);
    return progressiveJpeg.left(third) + scan.repeated(times) + progressiveJpeg.mid(third);
}

QList<JpegCopy> damagedAndStrayCopies(const QByteArray& baselineJpeg)
{
    const qsizetype scan = baselineJpeg.indexOf("\xFF\xDA"), frame = baselineJpeg.indexOf("\xFF\xC0");
    EXPECT_TRUE(scan > 0 && frame > 0 && baselineJpeg.endsWith("\xFF\xD9")) << "not a baseline JPEG";
    if (scan <= 0 || frame <= 0)
        return {};
    const QByteArray end("\xFF\xD9", 2);
    const QByteArray data = baselineJpeg.mid(scan).chopped(2);
    QByteArray taller = baselineJpeg;
    const int height = uchar(taller[frame + 5]) << 8 | uchar(taller[frame + 6]);
    taller[frame + 5] = char(3 * height >> 8);
    taller[frame + 6] = char(3 * height & 0xFF);
    const QByteArray strayBeforeScan = baselineJpeg.first(scan) + QByteArray(3, '\x55');
    return {{"whole", baselineJpeg, true},
            {"stray bytes before its end", baselineJpeg.chopped(2) + QByteArray(16, '\x55') + end, true},
            {"stray bytes before its scan", strayBeforeScan + data + end, true},
            {"cut at half", baselineJpeg.first(scan) + data.first(data.size() / 2) + end, false},
            {"stray bytes before its scan, cut at half", strayBeforeScan + data.first(data.size() / 2) + end, false},
            {"a few rows short", baselineJpeg.first(scan) + data.first(data.size() * 99 / 100) + end, false},
            {"announcing three times its height", taller, false}};
}

namespace {

quint32 crc32Of(QByteArrayView bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= uchar(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

/// The JPEG with an EXIF header after its start that gives these resolutions, in this unit (2 inches, 3 centimetres),
/// each a fraction of that denominator. With `links`, the directory also links to an EXIF directory after it that
/// holds as many links, to EXIF, GPS and interoperability directories in turn, each of them to itself.
QByteArray withExifDensity(const QByteArray& jpeg, quint32 resolution, quint32 denominator, quint16 unit, int links = 0)
{
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    const auto put = [&](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            tiff += char(value >> (8 * i) & 0xFF);
    };
    const auto putEntry = [&](quint16 tag, quint16 type, quint32 value) {
        put(tag, 2);
        put(type, 2);
        put(1, 4);
        put(value, 4);
    };
    constexpr quint16 kRational = 5, kShort = 3, kLong = 4, kExifLink = 0x8769;
    const int entries = links > 0 ? 4 : 3;
    const quint32 fractionsAt = 8 + 2 + quint32(entries) * 12 + 4;
    const quint32 linkedAt = fractionsAt + 2 * 8;
    put(entries, 2);
    for (const quint16 tag : {282, 283}) // The resolutions across and down, as fractions after the directory.
        putEntry(tag, kRational, fractionsAt + (tag - 282) * 8);
    putEntry(296, kShort, unit);
    if (links > 0)
        putEntry(kExifLink, kLong, linkedAt);
    put(0, 4);
    for (int fraction = 0; fraction < 2; ++fraction) {
        put(resolution, 4);
        put(denominator, 4);
    }
    if (links > 0) {
        put(links, 2);
        constexpr std::array<quint16, 3> kLinks{kExifLink, 0x8825, 0xA005};
        for (int link = 0; link < links; ++link)
            putEntry(kLinks[link % kLinks.size()], kLong, linkedAt);
        put(0, 4);
    }
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    const QByteArray segment =
        QByteArray("\xFF\xE1", 2) + char((body.size() + 2) >> 8) + char((body.size() + 2) & 0xFF);
    return jpeg.first(2) + segment + body + jpeg.mid(2);
}

} // namespace

QList<JpegDensityCase> densityCases(const QByteArray& jpegOf200Dpi)
{
    QByteArray noUnit = jpegOf200Dpi;
    const qsizetype jfif = noUnit.indexOf(QByteArray("JFIF\0", 5));
    EXPECT_GT(jfif, 0) << "no JFIF header";
    if (jfif > 0)
        noUnit[jfif + 7] = '\0';
    return {{"JFIF alone", jpegOf200Dpi, 200},
            {"EXIF before JFIF", withExifDensity(jpegOf200Dpi, 300, 1, 2), 300},
            {"EXIF and a JFIF header without a unit", withExifDensity(noUnit, 300, 1, 2), 300},
            {"EXIF per centimetre", withExifDensity(jpegOf200Dpi, 1000, 10, 3), 254},
            {"EXIF of no density", withExifDensity(jpegOf200Dpi, 300, 0, 2), 200},
            {"EXIF whose directory links to itself", withExifDensity(jpegOf200Dpi, 300, 1, 2, 3), 300},
            {"two EXIF headers, the last of no density",
             withExifDensity(withExifDensity(jpegOf200Dpi, 300, 0, 2), 300, 1, 2), 200}};
}

QByteArray withSelfLinkedExif(const QByteArray& jpeg, int links, int headers)
{
    QByteArray linked = jpeg;
    for (int header = 0; header < headers; ++header)
        linked = withExifDensity(linked, 300, 1, 2, links);
    return linked;
}

QByteArray withTextChunks(const QByteArray& png, int chunks, int inflatedBytes)
{
    constexpr qsizetype kPastHeader = 8 + 12 + 13; // The signature and the header chunk.
    // What qCompress gives is the length and then a zlib stream, as the chunk holds it.
    const QByteArray text = "Comment" + QByteArray(2, '\0') + qCompress(QByteArray(inflatedBytes, 'A'), 9).mid(4);
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(text.size()), chunk.data());
    chunk += "zTXt" + text;
    QByteArray crc(4, '\0');
    qToBigEndian(crc32Of(QByteArrayView(chunk).sliced(4)), crc.data());
    chunk += crc;
    EXPECT_TRUE(png.startsWith("\x89PNG") && png.mid(12, 4) == "IHDR") << "not a PNG";
    return png.first(kPastHeader) + chunk.repeated(chunks) + png.mid(kPastHeader);
}

QByteArray withPngChunk(const QByteArray& png, const char* type, const QByteArray& data)
{
    constexpr qsizetype kPastHeader = 8 + 12 + 13;
    EXPECT_TRUE(png.startsWith("\x89PNG") && png.mid(12, 4) == "IHDR") << "not a PNG";
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(data.size()), chunk.data());
    chunk += type + data;
    QByteArray crc(4, '\0');
    qToBigEndian(crc32Of(QByteArrayView(chunk).sliced(4)), crc.data());
    return png.first(kPastHeader) + chunk + crc + png.mid(kPastHeader);
}

QByteArray withCutTextChunk(const QByteArray& png)
{
    constexpr qsizetype kPastHeader = 8 + 12 + 13;
    EXPECT_TRUE(png.startsWith("\x89PNG") && png.mid(12, 4) == "IHDR") << "not a PNG";
    return png.first(kPastHeader) + QByteArray("\x7F\xFF\xFF\xF0tEXtComment\0", 16) + png.mid(kPastHeader);
}

QByteArray tiledTiff(int side, int tileSide, qsizetype dataBytes)
{
    QByteArray bytes("II*\0", 4);
    const auto put = [&](quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += char(value >> (8 * i) & 0xFF);
    };
    put(quint32(8 + dataBytes), 4);
    for (qsizetype i = 0; i < dataBytes; ++i)
        bytes += char(i % 251);
    // Width, height, 8 bits, no compression, black is 0, one sample, the tile's width and height, where its pixels lie
    // and how many bytes they take.
    const std::vector<std::pair<int, quint32>> entries{
        {256, side}, {257, side},     {258, 8},        {259, 1},  {262, 1},
        {277, 1},    {322, tileSide}, {323, tileSide}, {324, 8u}, {325, quint32(dataBytes)}};
    put(quint32(entries.size()), 2);
    for (const auto& [tag, value] : entries) {
        put(tag, 2);
        put(4, 2); // A long.
        put(1, 4);
        put(value, 4);
    }
    put(0, 4);
    return bytes;
}

QByteArray greyJpeg2000InTiles(int width, int height, int tileSide, const QByteArray& precincts,
                               bool precinctsInTileParts)
{
    QByteArray stream;
    const auto put = [&stream](auto number) {
        const auto value = qToBigEndian(number);
        stream.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    const auto segment = [&](quint16 marker, const QByteArray& body) {
        put(marker);
        put(quint16(body.size() + 2));
        stream += body;
    };
    put(quint16(0xFF4F)); // The start of the codestream, then its size: the picture's, its origin, the tiles', theirs.
    const QByteArray size = [&] {
        QByteArray body(2, '\x00'); // No restrictions.
        for (const quint32 number :
             {quint32(width), quint32(height), 0u, 0u, quint32(tileSide), quint32(tileSide), 0u, 0u}) {
            const quint32 value = qToBigEndian(number);
            body.append(reinterpret_cast<const char*>(&value), sizeof value);
        }
        return body + QByteArray("\x00\x01\x07\x01\x01", 5); // One component of 8 bits, sampled for every pixel.
    }();
    segment(0xFF51, size);
    // Coding: in layer order, one layer, no colour transform, the wavelet's levels, blocks of 64 × 64, reversible;
    // then the precincts' sizes, where they are given.
    const int levels = std::max(int(precincts.size()) - 1, 0);
    const QByteArray coding = QByteArray(1, precincts.isEmpty() ? '\x00' : '\x01') + QByteArray("\x00\x00\x01\x00", 4) +
                              char(levels) + QByteArray("\x04\x04\x00\x01", 4) + precincts;
    if (!precinctsInTileParts)
        segment(0xFF52, coding);
    else
        segment(0xFF52, QByteArray(1, '\x00') + coding.sliced(1, 9));
    segment(0xFF5C, QByteArray(2 + 3 * levels, '\x40')); // Not quantized, two guard bits.
    const int tiles = ((width + tileSide - 1) / tileSide) * ((height + tileSide - 1) / tileSide);
    for (int tile = 0; tile < tiles; ++tile) {
        const QByteArray header = precinctsInTileParts
                                      ? QByteArray("\xFF\x52", 2) + char(0) + char(coding.size() + 2) + coding
                                      : QByteArray();
        put(quint16(0xFF90));
        put(quint16(10));
        put(quint16(tile));
        put(quint32(12 + header.size() + 2 + 1));
        stream += QByteArray("\x00\x01", 2) + header; // Its first and only part.
        stream += QByteArray("\xFF\x93\x00", 3);      // Its data: an empty packet.
    }
    put(quint16(0xFFD9));
    return stream;
}

QByteArray jp2ThroughPalette(int width, int height, int columns)
{
    const auto number = [](quint32 value, int bytes) {
        QByteArray big;
        for (int at = bytes - 1; at >= 0; --at)
            big += char(value >> (8 * at) & 0xFF);
        return big;
    };
    const auto box = [&](const char* type, const QByteArray& body) { return number(body.size() + 8, 4) + type + body; };
    constexpr int kEntries = 2;
    // Its size, one component of 8 bits, compressed in JPEG 2000, its colours known, no intellectual property.
    const QByteArray header =
        box("ihdr", number(height, 4) + number(width, 4) + number(1, 2) + QByteArray("\x07\x07\x00\x00", 4));
    const QByteArray colours = box("colr", QByteArray("\x01\x00\x00", 3) + number(17, 4)); // Grey.
    QByteArray palette = number(kEntries, 2) + char(columns) + QByteArray(columns, '\x07');
    palette += QByteArray(kEntries * columns, '\x00');
    QByteArray mapping;
    for (int column = 0; column < columns; ++column)
        mapping += number(0, 2) + '\x01' + char(column); // The component, through the palette, and its column.
    return box("jP  ", "\r\n\x87\n") + box("ftyp", "jp2 " + number(0, 4) + "jp2 ") +
           box("jp2h", header + colours + box("pclr", palette) + box("cmap", mapping)) +
           box("jp2c", greyJpeg2000InTiles(width, height, std::max(width, height)));
}

QByteArray greyPngWithDataBeyondItsRows(int width, int height, qint64 extraBytes)
{
    QByteArray rows;
    for (int y = 0; y < height; ++y) {
        rows += '\0'; // No filter.
        for (int x = 0; x < width; ++x)
            rows += char((x + y) % 256);
    }
    z_stream stream{};
    EXPECT_EQ(deflateInit(&stream, 9), Z_OK);
    QByteArray coded;
    const QByteArray zeros(1 << 20, '\0');
    const auto put = [&](const QByteArray& bytes, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
        stream.avail_in = uInt(bytes.size());
        do {
            char out[1 << 16];
            stream.next_out = reinterpret_cast<Bytef*>(out);
            stream.avail_out = sizeof out;
            deflate(&stream, flush);
            coded.append(out, qsizetype(sizeof out - stream.avail_out));
        } while (stream.avail_out == 0);
    };
    put(rows, Z_NO_FLUSH);
    for (qint64 left = extraBytes; left > 0; left -= zeros.size())
        put(zeros.first(qsizetype(std::min<qint64>(left, zeros.size()))), Z_NO_FLUSH);
    put({}, Z_FINISH);
    deflateEnd(&stream);

    const auto chunk = [](const char* type, const QByteArray& data) {
        QByteArray bytes(4, '\0');
        qToBigEndian(quint32(data.size()), bytes.data());
        bytes += type + data;
        QByteArray crc(4, '\0');
        qToBigEndian(crc32Of(QByteArrayView(bytes).sliced(4)), crc.data());
        return bytes + crc;
    };
    QByteArray header(13, '\0');
    qToBigEndian(quint32(width), header.data());
    qToBigEndian(quint32(height), header.data() + 4);
    header[8] = 8; // Bits a sample, of one grey sample a pixel.
    return QByteArray("\x89PNG\r\n\x1A\n") + chunk("IHDR", header) + chunk("IDAT", coded) + chunk("IEND", {});
}

namespace {

double msOf(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace

double threadCpuMs()
{
    return msOf(CLOCK_THREAD_CPUTIME_ID);
}

double processCpuMs()
{
    return msOf(CLOCK_PROCESS_CPUTIME_ID);
}

} // namespace skrim::test
