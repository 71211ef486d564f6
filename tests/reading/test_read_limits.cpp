// Crafted documents opened in a reading window: huge sizes and spacing, a million empty
// paragraphs, an entry just past the byte limit, a bzip2 entry that inflates to 1 GiB and tables
// of many rows. Each either opens or is refused with a message naming it and the limit; the
// viewer never holds part of one, the window reads the next document, and memory stays
// bounded. The test's own timeout is the bound on time.
#include "window_fixture.h"
#include "window_probe.h"

#include "browser/section_window.h"
#include "content/catalogue/catalogue.h"
#include "reading/window/document_limits.h"
#include "reading/window/document_list.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/resource.h>
#include <zip.h>
#include <zlib.h>

#include <functional>
#include <memory>

using namespace pelvano;
using namespace pelvano::browser;
using namespace pelvano::browser::testing;
using namespace pelvano::testing;

namespace {

const QString kArchive = QStringLiteral("smmmmd.dan");
const QString kCrafted = QStringLiteral("A Düşman Belge");
const QString kNext = QStringLiteral("B Sonraki Belge");
// 512 MiB: the allowed rise of the process's peak resident size while one crafted document loads.
constexpr qint64 kMemoryBudget = qint64(512) << 20;

qint64 peakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is a peak and never falls, so the difference of two readings is how far loading
    // raised the peak. The value is treated as kibibytes, as Linux reports it.
    return qint64(usage.ru_maxrss) * 1024;
}

QByteArray rtfDocument(const QByteArray& body) {
    // \fs20 is in half-points, so the body text starts at 10 pt in font 0.
    return "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fcharset162 Arial;}}\\f0\\fs20 " +
           body + "}";
}

QByteArray repeated(const QByteArray& part, qint64 count) {
    QByteArray bytes;
    // Reserves the full size at once, e.g. 5 bytes × 1,000,000 for the empty-paragraph case, so
    // building the input does not reallocate.
    bytes.reserve(part.size() * count);
    for (qint64 i = 0; i < count; ++i)
        bytes += part;
    return bytes;
}

// Each row has three \intbl cells, so 100,000 rows write 300,000 cell bodies and 20,000 rows write
// 60,000.
QByteArray tableRows(int rows) {
    QByteArray body;
    for (int row = 0; row < rows; ++row) {
        body += "\\trowd\\cellx3000\\cellx6000\\cellx9000";
        for (int column = 0; column < 3; ++column)
            body += "\\pard\\intbl Madde " + QByteArray::number(row) + "\\cell";
        body += "\\row\n";
    }
    return body;
}

// Reads bits most significant first, as bzip2 writes them.
bool bitAt(const QByteArray& bytes, qint64 bit) {
    // Bit 13 is in byte 1, shifted right by 7 − 5 = 2.
    return (uchar(bytes[bit / 8]) >> (7 - bit % 8)) & 1;
}

// Appends bits most significant first with no byte alignment, so bzip2 blocks, which end at
// arbitrary bits, can be joined end to end.
class BitWriter {
public:
    void put(quint64 value, int bits) {
        for (int i = bits - 1; i >= 0; --i)
            putBit((value >> i) & 1);
    }
    void copy(const QByteArray& from, qint64 first, qint64 count) {
        for (qint64 bit = first; bit < first + count; ++bit)
            putBit(bitAt(from, bit));
    }
    QByteArray bytes() const { return bytes_; }

private:
    void putBit(bool bit) {
        // Adds a zero byte whenever a new byte starts; a set bit is then ORed into place. The
        // tenth bit (used_ = 9) sets 0x40 in byte 1.
        if (used_ % 8 == 0)
            bytes_.append('\0');
        if (bit)
            bytes_[bytes_.size() - 1] = char(uchar(bytes_.back()) | (0x80 >> (used_ % 8)));
        ++used_;
    }

    QByteArray bytes_;
    qint64 used_ = 0;
};

// The bzip2 stream of one MiB of zeros, as libzip compresses it into an entry.
QByteArray bzip2OfMebibyte() {
    const QByteArray zeros(1 << 20, '\0');
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* archive = zip_source_buffer_create(nullptr, 0, 0, &error);
    // A source passed to zip_open_from_source is owned by the archive and freed on zip_close, so
    // keep adds a reference; the buffer outlives the writer and is reopened for reading.
    zip_source_keep(archive);
    zip_t* writer = zip_open_from_source(archive, ZIP_TRUNCATE, &error);
    zip_source_t* data = zip_source_buffer(writer, zeros.constData(), zeros.size(), 0);
    const zip_int64_t index = zip_file_add(writer, "z", data, 0);
    // Level 9 with bzip2, so the entry's data is a bzip2 stream rather than deflate.
    zip_set_file_compression(writer, zip_uint64_t(index), ZIP_CM_BZIP2, 9);
    zip_close(writer);
    zip_source_keep(archive);
    zip_t* reader = zip_open_from_source(archive, ZIP_RDONLY, &error);
    // ZIP_FL_COMPRESSED returns the stored bzip2 bytes without inflating them. The stream of a MiB
    // of zeros is read into a 64 KiB buffer, which is then cut to the bytes read.
    zip_file_t* file = zip_fopen_index(reader, 0, ZIP_FL_COMPRESSED);
    QByteArray stream(1 << 16, '\0');
    stream.resize(zip_fread(file, stream.data(), zip_uint64_t(stream.size())));
    zip_fclose(file);
    zip_close(reader);
    zip_source_free(archive);
    return stream;
}

// A bzip2 stream of `mebibytes` MiB of zeros: the block of one MiB repeated, since compressing
// a GiB would take most of a minute. Blocks are independent; the stream's CRC folds theirs.
QByteArray bzip2OfZeros(int mebibytes) {
    // bzip2's 48-bit end-of-stream marker, which is followed by the 32-bit stream CRC.
    constexpr quint64 kEndMagic = 0x177245385090;
    const QByteArray one = bzip2OfMebibyte();
    const qint64 bits = one.size() * 8;
    qint64 blockEnd = -1;
    for (int padding = 0; padding < 8 && blockEnd < 0; ++padding) {
        // The marker plus CRC take 80 bits and are followed by 0–7 padding bits up to a byte
        // boundary, so each padding is tried; with 3 padding bits the marker starts at bits − 83.
        const qint64 end = bits - padding - 80;
        quint64 magic = 0;
        for (int i = 0; i < 48; ++i)
            magic = magic << 1 | quint64(bitAt(one, end + i));
        if (magic == kEndMagic)
            blockEnd = end;
    }
    if (blockEnd < 0)
        return {};
    quint32 blockCrc = 0;
    for (int i = 0; i < 32; ++i)
        blockCrc = blockCrc << 1 | quint32(bitAt(one, 32 + 48 + i));
    BitWriter stream;
    stream.copy(one, 0, 32);
    quint32 streamCrc = 0;
    for (int block = 0; block < mebibytes; ++block) {
        // Copies a block from its marker up to the end-of-stream marker, without the stream
        // header, once per MiB.
        stream.copy(one, 32, blockEnd - 32);
        // bzip2's stream CRC rotates left by one bit and XORs in each block's CRC; for two equal
        // blocks c it is rotl(c, 1) ^ c.
        streamCrc = ((streamCrc << 1) | (streamCrc >> 31)) ^ blockCrc;
    }
    stream.put(kEndMagic, 48);
    stream.put(streamCrc, 32);
    return stream.bytes();
}

void putLittle(QByteArray& bytes, quint64 value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.append(char(value >> (8 * i)));
}

// A ZIP file with one unencrypted bzip2 entry of `mebibytes` MiB of zeros.
QByteArray bzip2Archive(const QString& name, int mebibytes) {
    const QByteArray compressed = bzip2OfZeros(mebibytes);
    const QByteArray rawName = name.toUtf8();
    const QByteArray zeros(1 << 20, '\0');
    // crc32_combine folds the CRC of one MiB of zeros 1024 times, giving the CRC of a GiB without
    // hashing a GiB.
    const uLong mebibyteCrc = crc32(0, reinterpret_cast<const Bytef*>(zeros.constData()), 1 << 20);
    uLong crc = 0;
    for (int i = 0; i < mebibytes; ++i)
        crc = crc32_combine(crc, mebibyteCrc, 1 << 20);
    // 1024 MiB is 2^30 bytes, which still fits the 4-byte size field.
    const quint64 size = quint64(mebibytes) << 20;
    // From "version needed" on, the local header and the central directory entry carry the same
    // fields in the same order, so both write them with this lambda.
    const auto common = [&](QByteArray& header) {
        putLittle(header, 46, 2);    // version needed: bzip2
        putLittle(header, 0x800, 2); // flags: UTF-8 name
        putLittle(header, 12, 2);    // method: bzip2
        putLittle(header, 0, 2);     // time
        putLittle(header, 0x21, 2);  // date: 1 January 1980
        putLittle(header, crc, 4);
        putLittle(header, compressed.size(), 4);
        putLittle(header, size, 4);
        putLittle(header, rawName.size(), 2);
        putLittle(header, 0, 2); // extra field
    };
    QByteArray file;
    putLittle(file, 0x04034b50, 4);
    common(file);
    file += rawName + compressed;
    const qint64 directoryAt = file.size();
    // The central directory entry starts with its signature and a "made by" field, which the local
    // header does not have.
    putLittle(file, 0x02014b50, 4);
    putLittle(file, 0x031e, 2); // made by: Unix, 3.0
    common(file);
    putLittle(file, 0, 2 + 2 + 2 + 4 + 4); // comment, disk, attributes, local header at 0
    file += rawName;
    const qint64 directorySize = file.size() - directoryAt;
    putLittle(file, 0x06054b50, 4);
    // Both disk numbers are 0, and entries on this disk and in total are each 1.
    putLittle(file, 0, 4);
    putLittle(file, 1, 2);
    putLittle(file, 1, 2);
    putLittle(file, directorySize, 4);
    putLittle(file, directoryAt, 4);
    putLittle(file, 0, 2);
    return file;
}

using ArchiveWriter = std::function<void(FixtureLibrary&)>;

// Writes the crafted document plus an ordinary next document into the same archive, so each test
// can open the next one after the crafted one.
ArchiveWriter crafted(const QByteArray& document) {
    return [document](FixtureLibrary& library) {
        library.writeArchive(kArchive, content::PasswordRole::StartPage,
                             {{kCrafted, document}, {kNext, fixtureDocument(kArchive, kNext)}});
    };
}

} // namespace

class ReadLimitsTest : public QObject {
    Q_OBJECT

private slots:
    void craftedDocuments_data() {
        QTest::addColumn<ArchiveWriter>("write");
        // The limit named in the message; empty when the document opens.
        QTest::addColumn<QString>("limit");

        // Units are RTF half-points and twips, so every value is far beyond any page. These rows
        // are expected to open, not to be refused.
        const QByteArray absurd = "\\pard\\fs2000000000\\li1000000000\\ri1000000000"
                                  "\\fi-1000000000\\sa1000000000\\sb1000000000 ";
        QTest::newRow("huge size, indent and spacing words")
            << crafted(rtfDocument(repeated(absurd + "Vergi usul kanunu maddesi.\\par\n", 500)))
            << QString();
        QTest::newRow("huge first-line indent and spacing before")
            << crafted(rtfDocument(
                   repeated("\\pard\\fi1000000000\\sb999999999 Madde metni.\\par\n", 2000)))
            << QString();
        QTest::newRow("a million empty paragraphs")
            << crafted(rtfDocument(repeated("\\par ", 1'000'000)))
            << QStringLiteral("100.000 paragraf");
        // \fs9999 asks for text of nearly 5,000 pt, which makes the modest text fill thousands of
        // pages.
        QTest::newRow("text at the largest size for thousands of pages")
            << crafted(rtfDocument("\\fs9999 " +
                                   repeated("Vergi usul kanunu madde metni devam eder. ", 20'000)))
            << QStringLiteral("5.000 sayfa");
        // Each repetition is 53 bytes, so kMaxDocumentBytes / 50 repetitions come to about 1.06
        // times the limit, before the header is counted.
        QTest::newRow("rich text just past the byte limit")
            << crafted(
                   rtfDocument(repeated("Vergi usul kanunu madde metni burada devam eder.\\par\n",
                                        reading::kMaxDocumentBytes / 50)))
            << QStringLiteral("32 MB");
        QTest::newRow("bzip2 entry inflating to 1 GiB")
            << ArchiveWriter([](FixtureLibrary& library) {
                   // This archive is written directly, not through writeArchive, so it holds only
                   // the crafted entry and no next document.
                   QFile file(QDir(library.folder()).filePath(kArchive));
                   QVERIFY(file.open(QIODevice::WriteOnly));
                   file.write(bzip2Archive(kCrafted, 1024));
               })
            << QStringLiteral("32 MB");
        QTest::newRow("a table of 100,000 rows")
            << crafted(rtfDocument(tableRows(100'000))) << QStringLiteral("100.000 paragraf");
        QTest::newRow("a table of 20,000 rows")
            << crafted(rtfDocument(tableRows(20'000))) << QString();
    }

    void craftedDocuments() {
        QFETCH(ArchiveWriter, write);
        QFETCH(QString, limit);
        FixtureLibrary library;
        write(library);
        std::unique_ptr<SectionWindow> window(openWindow(library, content::Section::Accountancy));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The category whose loading opens kArchive; the test stops if it is not in the catalogue.
        const auto* row = content::categoryByHandler(content::Section::Accountancy,
                                                     QStringLiteral("evikUygulamaTebli1Click"));
        QVERIFY(row);

        const qint64 memoryBefore = peakMemory();
        window->loadCategory(*row);
        // Waits up to 20 s for the crafted document to become current, whether it opened or was
        // refused.
        QTRY_COMPARE_WITH_TIMEOUT(documentList(window.get())->currentTitle(), kCrafted, 20'000);
        // Painting the window makes layout work, such as the huge sizes and indents, count toward
        // the memory peak.
        window->grab();
        QVERIFY2(
            peakMemory() - memoryBefore < kMemoryBudget,
            qPrintable(
                QStringLiteral("%1 MB more at the peak").arg((peakMemory() - memoryBefore) >> 20)));

        if (limit.isEmpty()) {
            QVERIFY(library.dialogs.messages.isEmpty());
            QVERIFY(!viewerText(window.get()).isEmpty());
        } else {
            QCOMPARE(library.dialogs.messages,
                     QStringList{QStringLiteral("\"%1\" açılamadı: belge %2 sınırını aşıyor.")
                                     .arg(kCrafted, limit)});
            // A refused document leaves the viewer empty rather than holding part of it.
            QCOMPARE(viewerText(window.get()), QString());
        }
        // Skipped for the bzip2 archive, whose list has only one entry; otherwise the next
        // document must still open and show its text.
        if (documentList(window.get())->count() > 1) {
            documentList(window.get())->setCurrentRow(1);
            window->openCurrentItem();
            QCOMPARE(viewerText(window.get()),
                     QStringLiteral("Belge %1 / %2").arg(kArchive, kNext));
        }
    }
};

QTEST_MAIN(ReadLimitsTest)
#include "test_read_limits.moc"
